// The command interpreter: runs command lines and batch scripts with the
// internal commands, redirections, the per-drive current directories and
// external programs.
#pragma once

#include <string>
#include <vector>

#include "tools/runtime/cmd/command_line.h"
#include "tools/runtime/cmd/command_names.h"
#include "tools/runtime/cmd/drive_directories.h"

namespace brv {

// What a command left behind: its exit code, and whether it ends the
// interpreter ("exit") or the running script (a script started from a
// script, which the host's interpreter never returned from).
struct Outcome {
  int code = 0;
  bool endInterpreter = false;
  bool endScript = false;
};

class Interpreter {
 public:
  // One command line; `inScript` echoes it while echo is on.
  Outcome runLine(const std::string& line, bool inScript);
  // The lines of the script at host path `path`, one after another.
  Outcome runScript(const std::string& path);
  // Command lines read from the standard input, to its end.
  Outcome runStandardInput();

 private:
  Outcome runParsed(const CommandLine& line);
  int runInternal(InternalCommand command, const CommandLine& line);
  bool runGluedForm(const CommandLine& line, Outcome* outcome);
  Outcome runExternal(const CommandLine& line);
  int runEcho(const std::string& text);
  int runChangeDirectory(const std::vector<std::string>& arguments);
  int runDriveChange(char letter);
  Outcome runExit(const std::vector<std::string>& arguments);

  DriveDirectories drives_;
  bool echoOn_ = true;
  int lastCode_ = 0;
};

}  // namespace brv
