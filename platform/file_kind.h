// What a name in a directory is, asked without following a link: a program
// takes a file out of outside input only when it is a plain regular file.
#pragma once

#include <string>

namespace brv {

// True when `path` (a host path, translated) names a regular file itself:
// not a link (to anything), a directory, a device, a FIFO or a socket.
bool isPlainRegularFile(const std::string& path);

}  // namespace brv
