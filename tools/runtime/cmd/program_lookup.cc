#include "tools/runtime/cmd/program_lookup.h"

#include "platform/paths.h"
#include "platform/process.h"
#include "tools/runtime/cmd/command_names.h"
#include "tools/runtime/cmd/file_matches.h"
#include "tools/runtime/cmd/script_text.h"

namespace brv {
namespace {

// Only a name with a directory or a drive is looked up as named: a bare
// name would find what a packet or an upload left in the current directory.
bool namesADirectory(const std::string& name) {
  char letter = 0;
  return name.find_first_of("\\/") != std::string::npos || hasDriveLetter(name, &letter);
}

// A batch script is run by this interpreter; anything else must be a
// program this machine can start: a host's own .EXE counts as absent.
bool isRunnable(const std::string& hostPath) {
  return isExistingFile(hostPath) && (isBatchScriptName(hostPath) || isStartableProgram(hostPath));
}

bool findAsNamed(const std::string& name, std::string* hostPath) {
  if (!namesADirectory(name)) return false;
  for (const std::string& candidate : programNameCandidates(name)) {
    if (translatePath(candidate, hostPath) == rc::ok && isRunnable(*hostPath)) return true;
  }
  return false;
}

bool findByBareName(const std::string& bare, std::string* hostPath) {
  if (bare.empty()) return false;
  *hostPath = suiteProgramPath(bare);
  if (hostPath->empty()) *hostPath = searchExecutablePath(bare);
  return !hostPath->empty();
}

}  // namespace

bool findProgram(const std::string& name, FoundProgram* found) {
  *found = FoundProgram();
  if (name.empty()) return false;
  std::string bare = bareProgramName(name);
  // "cmd" and "cmd.exe", wherever named, are this interpreter: never a file
  // of that name that outside input may have put in place.
  if (bare == "cmd") {
    found->hostPath = executablePath();
    found->interpreter = true;
    return !found->hostPath.empty();
  }
  if (!findAsNamed(name, &found->hostPath) && !findByBareName(bare, &found->hostPath)) {
    return false;
  }
  found->batchScript = isBatchScriptName(found->hostPath);
  found->interpreter =
      found->hostPath == suiteProgramPath("cmd") || found->hostPath == executablePath();
  return true;
}

}  // namespace brv
