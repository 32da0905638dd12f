// Host (DOS) paths on Linux. "L:\a\b" lies below the directory of
// BRV_DRIVE_L; "\a\b" on the current drive; "/x" is already a host path;
// anything else is relative to the current directory. Backslash and "/"
// both separate components; components match without regard to case (an
// exact match first, else the first entry in byte order). NUL and CON stand
// for /dev/null and the console.
#pragma once

#include <string>

#include "platform/result.h"

namespace brv {

// Translates `path` into the Linux path to hand to the system. Fails with 15
// for an unmapped drive, 3 for a rooted path while the current directory
// lies on no mapped drive, 206 for a path longer than the system takes.
// A component that does not exist keeps the spelling given.
[[nodiscard]] Result translatePath(const std::string& path, std::string* hostPath);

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
[[nodiscard]] Result changeDirectory(const std::string& path);
// The current directory as a Linux path.
std::string currentDirectory();
// The current directory as the host shows it: "L:\A\B" on a mapped drive,
// else the Linux path.
std::string currentHostDirectory();

// Forgets every cached directory listing: after a command the process ran,
// since the child may have made files the cache does not know.
void forgetDirectoryListings();
// Forgets the cached listing of the directory holding `hostPath` (a Linux
// path): after this process created, renamed or deleted a file there.
void forgetDirectoryOf(const std::string& hostPath);

// Value of an environment variable, empty when unset.
std::string environmentValue(const char* name);

}  // namespace brv
