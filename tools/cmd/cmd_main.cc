// cmd: the suite's command interpreter (see interpreter.h).
#include <string>
#include <vector>

#include "platform/files.h"
#include "tools/cmd/interpreter.h"
#include "tools/cmd/invocation.h"
#include "platform/standard_handle.h"

int main(int argc, char** argv) {
  brv::ensureStandardHandles();
  std::vector<std::string> arguments(argv + 1, argv + argc);
  brv::Invocation invocation = brv::parseInvocation(arguments);
  brv::Interpreter interpreter;
  brv::Outcome outcome =
      invocation.fromStandardInput
          ? interpreter.runStandardInput()
          : interpreter.runLine(invocation.commandText, false);
  brv::flushStandardOutput();
  return outcome.code;
}
