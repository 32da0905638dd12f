// Running Info-ZIP zip and unzip, the programs that do the stand-ins' work.
#pragma once

#include <string>
#include <vector>

#include "platform/result.h"

namespace brv {

// Runs `program` ("zip" or "unzip", found on PATH) with `arguments` and
// returns its exit code; prints a message and returns 1 when the program
// is missing or cannot be started.
int runInfoZip(const std::string& program,
               const std::vector<std::string>& arguments);

// The stored names of the archive at Linux path `archive`, in archive order
// (unzip -Z1). Returns unzip's exit code, or 1 when it cannot be run.
int listArchiveMembers(const std::string& archive,
                       std::vector<std::string>* names);

// The Linux path of `hostPath` when it names an existing regular file.
bool findExistingFile(const std::string& hostPath, std::string* linuxPath);

// An argument that begins with "-" would be read as an option.
std::string safeArgument(const std::string& path);

// Prints a message line to the error output.
void printArchiverError(const std::string& program, const std::string& text);

}  // namespace brv
