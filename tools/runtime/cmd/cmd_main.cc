// cmd: the suite's command interpreter (see interpreter.h).
#include <string>
#include <vector>

#include "lib/standard_options.h"
#include "platform/paths.h"
#include "platform/standard_handle.h"
#include "platform/std_handles.h"
#include "tools/runtime/cmd/interpreter.h"
#include "tools/runtime/cmd/invocation.h"

namespace {

constexpr char kUsage[] = R"(Usage: cmd /c COMMAND-LINE
       cmd [/c] SCRIPT.cmd
       cmd          (command lines from standard input)
The suite's command interpreter: runs one command line, or a batch script
line by line. Internal commands: copy, ren, del, cd, L:, echo, rem, exit,
dir, tree, call; redirections >f, >>f, <f, 2>f, 2>>f, 2>&1, 1>&2. Other
programs are looked up as named (never a bare name in the current
directory), then among the suite's own, then on PATH. It never hands text
to a shell. Exit code: that of the last command, or exit N.
)";

// Standard input comes first, then a script, then a command line. A script whose path cannot be
// translated is not an error here: control falls through to running commandText.
brv::Outcome runInvocation(const brv::Invocation& invocation, brv::Interpreter* interpreter) {
  if (invocation.fromStandardInput) return interpreter->runStandardInput();
  std::string script;
  if (!invocation.scriptFile.empty() &&
      brv::translatePath(invocation.scriptFile, &script) == brv::rc::ok) {
    return interpreter->runScript(script);
  }
  return interpreter->runLine(invocation.commandText, false);
}

}  // namespace

int main(int argc, char** argv) {
  // Answered before anything else is set up, so such a call starts no interpreter and returns 0.
  if (brv::answeredStandardOption(argc, argv, "cmd", kUsage)) return 0;
  brv::ensureStandardHandles();
  // Leaves out the program's own name.
  std::vector<std::string> arguments(argv + 1, argv + argc);
  brv::Interpreter interpreter;
  // One interpreter serves the whole run, and the code of the outcome it returns becomes the
  // process's exit code.
  brv::Outcome outcome = runInvocation(brv::parseInvocation(arguments), &interpreter);
  brv::flushStandardOutput();
  return outcome.code;
}
