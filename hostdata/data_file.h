// The one data file (MSG.DAT) a message writer keeps open.
#pragma once

#include <string>

#include "platform/owned_file.h"
#include "platform/result.h"

namespace brv {

// Opens `path` into `*file`: an existing file with sharedExisting, else
// creates it with sharedCreate. A file held before is closed first; it was
// only read, for a writer closes the file it appended to itself and checks
// that close. Failures print "Error opening \"%s\" (rc=%u)" or
// "Error creating \"%s\" (rc=%u)" CR LF (through printMessage) and leave
// nothing open.
Result openDataFile(const std::string& path, OwnedFile* file);

}  // namespace brv
