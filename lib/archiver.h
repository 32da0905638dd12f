// Archiver command templates (COMPRESS.LST and the built-in table).
#pragma once

#include <string>

namespace brv {

class PathRemapper;

struct ArchiverDirs {
  std::string sessionDir;                  // holds COMPRESS.LST
  std::string archiverDir;                 // put in front of a built-in command
  const PathRemapper* remapper = nullptr;  // REPPOST opens COMPRESS.LST remapped
  bool retryReads = false;                 // REPPOST waits out sharing conflicts on reads
};

// The command template for operation `letter` (C, D, L, T, K; any case) on
// archives of kind `extension` ("zip", ".ZIP"). Empty when no command
// exists for it: callers treat empty as no command. COMPRESS.LST is read
// afresh on every lookup; its open error and an empty file are reported
// (printMessage) before the built-in table is used.
std::string archiverCommand(const ArchiverDirs& dirs, const std::string& extension, char letter);

}  // namespace brv
