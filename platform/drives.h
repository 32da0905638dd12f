// Mapped drives (BRV_DRIVE_<L>), the current drive and the current directory.
#pragma once

#include <string>

#include "platform/result.h"

namespace brv {

// The directory that stands for drive `letter` (BRV_DRIVE_<L>); empty when
// the drive is not mapped.
std::string driveDirectory(char letter);

// As driveDirectory, for a drive a path names: when it is not mapped, says
// so on standard error, once per drive and process, with the variable that
// maps it ("drive D: is not mapped; set BRV_DRIVE_D to its directory").
std::string mappedDriveDirectory(char letter);

// Upper-case letter of the mapped drive whose directory holds the current
// directory, or 0 when there is none.
char currentDrive();

// Changes the process's current directory (path translated).
Result changeDirectory(const std::string& path);
// The current directory as a Linux path.
std::string currentDirectory();
// The current directory as the host shows it: "L:\A\B" on a mapped drive,
// else the Linux path.
std::string currentHostDirectory();

// Value of an environment variable, empty when unset.
std::string environmentValue(const char* name);

}  // namespace brv
