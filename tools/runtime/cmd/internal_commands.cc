// The interpreter's own commands that work on its state: echo, cd, a drive
// change and exit; the file and listing commands are in their own files.
#include <cstdlib>

#include "platform/drives.h"
#include "tools/runtime/cmd/cmd_output.h"
#include "tools/runtime/cmd/dir_command.h"
#include "tools/runtime/cmd/file_commands.h"
#include "tools/runtime/cmd/interpreter.h"
#include "tools/runtime/cmd/tree_command.h"

namespace brv {
namespace {

std::string errorText(Result result) { return " (error " + std::to_string(result.code()) + ")"; }

std::string joinedWithBlanks(const std::vector<std::string>& words) {
  std::string text;
  for (const std::string& word : words) {
    if (!text.empty()) text += ' ';
    text += word;
  }
  return text;
}

}  // namespace

int Interpreter::runInternal(InternalCommand command, const CommandLine& line) {
  std::vector<std::string> arguments(line.words.begin() + 1, line.words.end());
  switch (command) {
    case InternalCommand::copy:
      return runCopy(arguments);
    case InternalCommand::rename:
      return runRename(arguments);
    case InternalCommand::del:
      return runDelete(arguments);
    case InternalCommand::dir:
      return runDir(arguments);
    case InternalCommand::tree:
      return runTree(arguments);
    case InternalCommand::chdir:
      return runChangeDirectory(arguments);
    case InternalCommand::echo:
      return runEcho(line.argumentText);
    default:
      return 0;
  }
}

int Interpreter::runEcho(const std::string& text) {
  std::string lower = lowerAscii(text);
  if (text.empty()) {
    printLine(echoOn_ ? "ECHO is on." : "ECHO is off.");
  } else if (lower == "off" || lower == "on") {
    echoOn_ = lower == "on";
  } else {
    printLine(text);
  }
  return 0;
}

int Interpreter::runChangeDirectory(const std::vector<std::string>& arguments) {
  bool switchDrive = false;
  std::vector<std::string> words;
  for (const std::string& argument : arguments) {
    if (lowerAscii(argument) == "/d") {
      switchDrive = true;
    } else {
      words.push_back(argument);
    }
  }
  // As on the host, "cd My Dir" needs no quotes.
  std::string path = joinedWithBlanks(words);
  char letter = 0;
  if (path.empty() || isDriveChange(path, &letter)) {
    std::string shown = path.empty() ? currentHostDirectory() : drives_.shownDirectory(letter);
    if (shown.empty()) {
      printError("The system cannot find the drive specified: " + path);
      return 1;
    }
    printLine(shown);
    return 0;
  }
  Result result = drives_.changeDirectory(path, switchDrive);
  if (result != rc::ok) {
    printError("The system cannot find the path specified: " + path + errorText(result));
    return 1;
  }
  return 0;
}

int Interpreter::runDriveChange(char letter) {
  Result result = drives_.changeDrive(letter);
  if (result != rc::ok) {
    printError(std::string("The system cannot find the drive specified: ") + letter + ":" +
               errorText(result));
    return 1;
  }
  return 0;
}

// "exit [code]" ends the interpreter with the code (else with that of the
// last command); "exit /b [code]" ends only the running script.
Outcome Interpreter::runExit(const std::vector<std::string>& words) {
  Outcome outcome{lastCode_, true, false};
  for (size_t i = 1; i < words.size(); ++i) {
    if (lowerAscii(words[i]) == "/b") {
      outcome.endInterpreter = false;
      outcome.endScript = true;
    } else {
      outcome.code = std::atoi(words[i].c_str());
    }
  }
  return outcome;
}

}  // namespace brv
