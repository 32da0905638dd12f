#include "tools/runtime/cmd/interpreter.h"

#include "platform/drives.h"
#include "platform/files.h"
#include "platform/owned_file.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "tools/runtime/cmd/cmd_output.h"
#include "tools/runtime/cmd/program_lookup.h"
#include "tools/runtime/cmd/redirections.h"
#include "tools/runtime/cmd/script_text.h"

namespace brv {
namespace {

// POSIX shells use the same pair: 127 for a command that was not found, 126 for one that was found
// but could not be started.
const int kUnknownCommand = 127;
const int kCannotStart = 126;

Result readWholeFile(const std::string& path, std::string* text) {
  OwnedFile file;
  Result result = file.open(path, readExisting);
  if (result != rc::ok) return result;
  char buffer[4096];
  uint32_t got = 0;
  while ((result = readFile(file.get(), buffer, sizeof buffer, &got)) == rc::ok && got > 0) {
    text->append(buffer, got);
  }
  return result;
}

// A path argument goes to the program as the Linux path it stands for; one
// that cannot be translated is passed on as written.
std::vector<std::string> programArguments(const CommandLine& line, bool translate) {
  // The program name is skipped, so the line must hold at least one word; runLine returns early on
  // an empty line.
  std::vector<std::string> arguments(line.words.begin() + 1, line.words.end());
  if (!translate) return arguments;
  for (std::string& argument : arguments) {
    std::string hostPath;
    if (isPathArgument(argument) && translatePath(argument, &hostPath) == rc::ok) {
      argument = hostPath;
    }
  }
  return arguments;
}

// A program reads what its line redirects to it, else nothing: no child
// may wait for a key.
ChildLimits childSettings(const CommandLine& line) {
  ChildLimits settings;
  settings.inputFromNul = true;
  for (const Redirection& redirection : line.redirections)
    if (redirection.handle == 0) settings.inputFromNul = false;
  return settings;
}

// Compares the first five characters only, so "ECHO.Hi" matches and plain "echo" does not. A match
// therefore guarantees that substr(5) in runGluedForm is in range.
bool isEchoDot(const std::string& word) {
  std::string lower = lowerAscii(word.substr(0, 5));
  return lower == "echo." || lower == "echo:";
}

}  // namespace

Outcome Interpreter::runLine(const std::string& line, bool inScript) {
  CommandLine parsed;
  std::string error;
  if (!parseCommandLine(line, &parsed, &error)) {
    printError(error);
    lastCode_ = 1;
    return Outcome{1, false, false};
  }
  // Stops before runParsed, which reads words[0]. The last code stays as it was, so blank lines
  // between a command and the end of a script do not change the script's result.
  if (parsed.words.empty()) return Outcome{lastCode_, false, false};
  // Echoed before runParsed applies the redirections, so the echo does not land in the file the
  // command writes to.
  if (inScript && echoOn_ && !parsed.quiet) {
    printLine(currentHostDirectory() + ">" + line);
  }
  Outcome outcome = runParsed(parsed);
  lastCode_ = outcome.code;
  return outcome;
}

Outcome Interpreter::runParsed(const CommandLine& line) {
  InternalCommand command = internalCommandOf(line.words[0]);
  if (command == InternalCommand::rem) return Outcome{lastCode_, false, false};
  AppliedRedirections redirections;
  std::string failed;
  Result result = redirections.apply(line.redirections, &failed);
  if (result != rc::ok) {
    printError("Cannot open " + failed + " (error " + std::to_string(result.code()) + ")");
    return Outcome{1, false, false};
  }
  if (command == InternalCommand::exit) return runExit(line.words);
  if (command == InternalCommand::call) {
    Outcome outcome = runLine(line.argumentText, false);
    outcome.endScript = false;
    return outcome;
  }
  if (command != InternalCommand::none) {
    return Outcome{runInternal(command, line), false, false};
  }
  Outcome outcome;
  if (runGluedForm(line, &outcome)) return outcome;
  return runExternal(line);
}

// Commands known by their form rather than their name: "L:", "cd..",
// "cd\x", "echo." and "echo:text".
bool Interpreter::runGluedForm(const CommandLine& line, Outcome* outcome) {
  const std::string& first = line.words[0];
  char letter = 0;
  std::string gluedPath;
  if (isDriveChange(first, &letter)) {
    outcome->code = runDriveChange(letter);
  } else if (isGluedDirectoryChange(first, &gluedPath)) {
    // The glued path becomes the first argument, so "cd.." takes the same route as a directory
    // given as a word of its own.
    std::vector<std::string> arguments = {gluedPath};
    arguments.insert(arguments.end(), line.words.begin() + 1, line.words.end());
    outcome->code = runChangeDirectory(arguments);
  } else if (isEchoDot(first)) {
    // Whatever follows the fifth character is the start of the text: "echo.a b" gives "a", then a
    // blank and "b" are added. A bare "echo." prints an empty line.
    std::string text = first.substr(5);
    if (!line.argumentText.empty()) text += " " + line.argumentText;
    printLine(text);
    outcome->code = 0;
  } else {
    return false;
  }
  return true;
}

Outcome Interpreter::runExternal(const CommandLine& line) {
  FoundProgram program;
  if (!findProgram(line.words[0], &program)) {
    printError("'" + line.words[0] +
               "' is not recognized as an internal or external command, "
               "operable program or batch file.");
    return Outcome{kUnknownCommand, false, false};
  }
  if (program.batchScript) {
    Outcome outcome = runScript(program.hostPath);
    // Without "call", control does not come back to the script that named this one, so its
    // remaining lines are skipped. An "exit" already ends more than that and is passed on as it
    // is.
    outcome.endScript = !outcome.endInterpreter;
    return outcome;
  }
  // The child writes to the same output, so text still buffered here would otherwise appear after
  // the child's.
  flushStandardOutput();
  int code = runProgram(program.hostPath, programArguments(line, !program.interpreter),
                        childSettings(line));
  // A negative code means the program did not start; its own exit codes are passed on unchanged.
  if (code < 0) {
    printError("Cannot start " + line.words[0]);
    return Outcome{kCannotStart, false, false};
  }
  return Outcome{code, false, false};
}

Outcome Interpreter::runScript(const std::string& path) {
  std::string text;
  Result result = readWholeFile(path, &text);
  if (result != rc::ok) {
    printError("Cannot read the batch file " + path + " (error " + std::to_string(result.code()) +
               ")");
    lastCode_ = 1;
    return Outcome{1, false, false};
  }
  // The whole script is read first: a script may delete itself at its end.
  for (const std::string& line : splitScriptLines(text)) {
    Outcome outcome = runLine(line, true);
    if (outcome.endInterpreter) return outcome;
    if (outcome.endScript) return Outcome{outcome.code, false, false};
  }
  return Outcome{lastCode_, false, false};
}

Outcome Interpreter::runStandardInput() {
  std::string line;
  for (;;) {
    char c = 0;
    uint32_t got = 0;
    // A failed read counts as the end of the input. A last line without a newline is still run,
    // and an empty one just keeps the last code.
    bool ended = readFile(0, &c, 1, &got) != rc::ok || got == 0;
    if (ended || c == '\n') {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      Outcome outcome = runLine(line, false);
      line.clear();
      if (outcome.endInterpreter) return outcome;
      if (ended) return Outcome{lastCode_, false, false};
    } else {
      line += c;
    }
  }
}

}  // namespace brv
