#include "lib/command_runner.h"

#include "platform/drives.h"
#include "platform/paths.h"
#include "platform/process.h"

namespace brv {

// The interpreter gets "/c" and the command as two arguments; no shell ever
// sees the text, so nothing in it can become a second command.
int runCommand(const std::string& command, const ChildLimits& limits) {
  std::string interpreter = environmentValue("COMSPEC");
  std::string program;
  if (interpreter.empty()) {
    program = suiteProgramPath("cmd");
  } else if (translatePath(interpreter, &program) != rc::ok) {
    return -1;
  }
  if (program.empty()) return -1;
  ChildLimits bounded = limits;
  bounded.inputFromNul = true;  // no command may wait for a key
  return runProgram(program, {"/c", command}, bounded);
}

}  // namespace brv
