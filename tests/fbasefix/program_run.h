// Runs one of the suite's programs as a child process with its own
// environment and current directory, and captures its console.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "support/program_run.h"

namespace brv::testing {

using ProgramRun = RunResult;  // exit code (128 + signal), standard output and error

struct ProgramSetup {
  std::string directory;                 // current directory of the child
  std::vector<std::string> environment;  // "NAME=value" entries added
};

inline ProgramRun runProgram(const ProgramSetup& setup, const std::string& program,
                             const std::vector<std::string>& arguments) {
  return runProgram(program, arguments, setup.directory, setup.environment);
}

// Starts the program and kills it with SIGKILL after `delayMicroseconds`
// (unless it ended before). Returns its exit code.
int runAndKill(const ProgramSetup& setup, const std::string& program,
               const std::vector<std::string>& arguments, long delayMicroseconds);

// Runs the program; each time it stops itself (SIGSTOP), calls `whileStopped`
// and lets it go on. Returns its exit code; `*output` (when given) receives
// its console.
int runStopping(const ProgramSetup& setup, const std::string& program,
                const std::vector<std::string>& arguments,
                const std::function<void()>& whileStopped, std::string* output = nullptr);

}  // namespace brv::testing
