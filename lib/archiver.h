// Archiver command templates (COMPRESS.LST and the built-in table) and the
// command runner.
#pragma once

#include <string>

namespace brv {

class PathRemapper;

struct ArchiverDirs {
  std::string sessionDir;   // holds COMPRESS.LST
  std::string archiverDir;  // put in front of a built-in command
  PathRemapper* remapper = nullptr;  // REPPOST opens COMPRESS.LST remapped
};

// The command template for operation `letter` (C, D, L, T, K; any case) on
// archives of kind `extension` ("zip", ".ZIP"). Empty when no command
// exists for it: callers treat empty as no command.
std::string archiverCommand(const ArchiverDirs& dirs,
                            const std::string& extension, char letter);

// Runs `command` through the command interpreter (COMSPEC, else the suite's
// own cmd) as "/c <command>" and waits. Returns its exit code, -1 when the
// interpreter cannot be started.
int runCommand(const std::string& command);

}  // namespace brv
