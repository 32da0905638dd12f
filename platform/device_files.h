// NUL and CON opened as they are: never created, cut or replaced. Internal
// to platform/.
#pragma once

#include "platform/device_names.h"
#include "platform/files.h"
#include "platform/result.h"

namespace brv {

// Opens `device` with `flags` (access and descriptor flags of open(2); the
// create and cut flags are never used). NUL is /dev/null. CON is a copy of
// the standard output handle (of standard input when opened for reading),
// so output lands where the console's goes, at its position, and a file
// that output is redirected to is never cut.
Result openDevice(DeviceName device, int flags, int* fd);

// Handles opened as CON. They have no size and no position of their own:
// their size reads 0, setting it and seeking change nothing.
void markConsole(Handle handle, bool console);
bool isConsole(Handle handle);

// True when `path` (as given) names NUL or CON, or `hostPath` is what they
// translate to or a device node: such a name is never deleted or renamed.
bool isDevicePath(const std::string& path, const std::string& hostPath);

}  // namespace brv
