/*
 * Turns a command name into a host file and says what kind of program it is. The name is first
 * tried as a path in its candidate spellings, then as a bare name, where the suite's own program
 * hides one of the same name on the executable search path.
 */
#include "tools/cmd/program_lookup.h"

#include "platform/paths.h"
#include "platform/process.h"
#include "tools/cmd/command_names.h"
#include "tools/cmd/file_names.h"
#include "tools/cmd/script_text.h"

namespace brv {
namespace {

bool findAsNamed(const std::string& name, std::string* hostPath) {
  for (const std::string& candidate : programNameCandidates(name)) {
    if (translatePath(candidate, hostPath) == rc::ok &&
        isExistingFile(*hostPath)) {
      return true;
    }
  }
  return false;
}

bool findByBareName(const std::string& name, std::string* hostPath) {
  std::string bare = bareProgramName(name);
  if (bare.empty()) return false;
  *hostPath = suiteProgramPath(bare);
  if (hostPath->empty()) *hostPath = searchExecutablePath(bare);
  return !hostPath->empty();
}

}  // namespace

bool findProgram(const std::string& name, FoundProgram* found) {
  *found = FoundProgram();
  if (name.empty()) return false;
  if (!findAsNamed(name, &found->hostPath) &&
      !findByBareName(name, &found->hostPath)) {
    return false;
  }
  found->batchScript = isBatchScriptName(found->hostPath);
  // Also true for the running executable itself, whatever name it was found under.
  found->interpreter = found->hostPath == suiteProgramPath("cmd") ||
                       found->hostPath == executablePath();
  return true;
}

}  // namespace brv
