// The one data file (MSG.DAT) a message writer keeps open.
#pragma once

#include <string>

#include "platform/files.h"
#include "platform/result.h"

namespace brv {

// Closes the data file in `*handle` (unless kNoFile), then opens `path`:
// an existing file with sharedExisting, else creates it with sharedCreate.
// Failures print "Error opening \"%s\" (rc=%u)" or
// "Error creating \"%s\" (rc=%u)" CR LF (through printMessage) and leave
// `*handle` kNoFile.
Result openDataFile(const std::string& path, Handle* handle);

}  // namespace brv
