// What a name is, told without opening it: opening a FIFO waits for a
// writer and opening a device acts on it, so a name from outside input is
// looked at this way first.
#pragma once

#include <string>

#include "platform/result.h"

namespace brv {

enum class FileKind { regular, directory, link, other };

// The kind of what `path` (translated) names. With `followLink` a symbolic
// link is told by its target (2 or 3 when the target is missing); without
// it a link is `link`, whatever it leads to. `other` is a FIFO, a device or
// a socket.
// The kind a stat mode (st_mode) gives.
FileKind fileKindOfMode(unsigned mode);

Result queryFileKind(const std::string& path, bool followLink, FileKind* kind);

// True when `path` (translated) names a regular file itself: not a link (to
// anything), a directory, a device, a FIFO or a socket. A program takes a
// file out of outside input only when it is such a plain regular file.
bool isPlainRegularFile(const std::string& path);

}  // namespace brv
