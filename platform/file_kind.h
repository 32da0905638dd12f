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
Result queryFileKind(const std::string& path, bool followLink, FileKind* kind);

}  // namespace brv
