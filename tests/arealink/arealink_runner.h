// Running AREALINK in a session directory: with standard input redirected
// from a script, or on a pseudo-terminal driven key by key.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <string>

#include "support/program_run.h"
#include "support/terminal_session.h"
#include "support/whole_files.h"

namespace brv::testing {

inline std::string arealinkPath() { return programPath("arealink"); }

using ScriptRun = RunResult;

// Runs AREALINK in `dir` with `script` as its standard input (Enter is CR;
// redirected input takes LF for nothing) and `settings` ("NAME=value") in
// its environment.
inline ScriptRun runScript(const std::string& dir, const std::string& script,
                           const std::vector<std::string>& settings = {}) {
  std::string input = dir + "/.script";
  writeWholeFile(input, script);
  ScriptRun run = runCapturedPrepared({arealinkPath()}, dir, environmentWith(settings), [&input] {
    int in = open(input.c_str(), O_RDONLY);
    return in >= 0 && dup2(in, 0) == 0;
  });
  unlink(input.c_str());
  return run;
}

// AREALINK on a pseudo-terminal. Output processing is off on the terminal,
// so the program's bytes arrive as written.
class ArealinkTerminal : public TerminalSession {
 public:
  explicit ArealinkTerminal(const std::string& dir) : TerminalSession({arealinkPath()}, dir) {}
};

}  // namespace brv::testing
