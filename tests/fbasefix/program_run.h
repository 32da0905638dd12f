// Runs one of the suite's programs as a child process with its own
// environment and current directory, and captures its console.
#pragma once

#include <string>
#include <vector>

namespace brv::testing {

struct ProgramRun {
  int exitCode = -1;   // 128 + signal when a signal ended it
  std::string output;  // standard output and error
};

struct ProgramSetup {
  std::string directory;                // current directory of the child
  std::vector<std::string> environment;  // "NAME=value" entries added
};

// The path of a program of the build (BRV_BIN_DIR).
std::string programPath(const std::string& name);

ProgramRun runProgram(const ProgramSetup& setup, const std::string& program,
                      const std::vector<std::string>& arguments);

// Starts the program and kills it with SIGKILL after `delayMicroseconds`
// (unless it ended before). Returns its exit code.
int runAndKill(const ProgramSetup& setup, const std::string& program,
               const std::vector<std::string>& arguments, long delayMicroseconds);

}  // namespace brv::testing
