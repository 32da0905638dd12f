// cmd: the suite's command interpreter (see interpreter.h).
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/paths.h"
#include "tools/cmd/interpreter.h"
#include "tools/cmd/invocation.h"
#include "platform/standard_handle.h"

namespace {

// Standard input goes before a script file, and a script file before command text. When
// translatePath does not accept the script's name, no message is given here: control falls through
// to runLine with commandText.
brv::Outcome runInvocation(const brv::Invocation& invocation,
                           brv::Interpreter* interpreter) {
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
  brv::ensureStandardHandles();
  std::vector<std::string> arguments(argv + 1, argv + argc);
  brv::Interpreter interpreter;
  brv::Outcome outcome =
      runInvocation(brv::parseInvocation(arguments), &interpreter);
  // Flushed while the outcome is still held, before its code becomes the exit status.
  brv::flushStandardOutput();
  return outcome.code;
}
