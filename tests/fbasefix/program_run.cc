// Child-process helpers of the end-to-end tests.
#include "tests/fbasefix/program_run.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>

#include "support/scratch_dir.h"
#include "support/spawned.h"
#include "support/whole_files.h"

namespace brv::testing {
namespace {

// Starts the program of `setup` with its console in `output`.
Spawned start(const ProgramSetup& setup, const std::string& program,
              const std::vector<std::string>& arguments, const std::string& output) {
  std::vector<std::string> argv{programPath(program)};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  std::map<std::string, std::string> environment;
  for (const std::string& entry : setup.environment) {
    // Splits at the first '=', so a value may contain more of them. Each entry needs one: without
    // it, npos + 1 wraps to 0 and the whole entry becomes both name and value.
    size_t equals = entry.find('=');
    environment[entry.substr(0, equals)] = entry.substr(equals + 1);
  }
  return spawn(argv, setup.directory, environment, output);
}

}  // namespace

int runAndKill(const ProgramSetup& setup, const std::string& program,
               const std::vector<std::string>& arguments, long delayMicroseconds) {
  ScratchDir console;
  Spawned run = start(setup, program, arguments, console.file("output"));
  usleep(static_cast<useconds_t>(delayMicroseconds));
  // A program that has already ended keeps its pid until it is waited for, so a late kill does no
  // harm.
  kill(run.pid, SIGKILL);
  return waitFor(run);
}

int runStopping(const ProgramSetup& setup, const std::string& program,
                const std::vector<std::string>& arguments,
                const std::function<void()>& whileStopped, std::string* output) {
  ScratchDir console;
  Spawned run = start(setup, program, arguments, console.file("output"));
  int status = 0;
  // WUNTRACED makes waitpid return on a stop as well as on the end. The callback runs once per
  // stop, before SIGCONT lets the program go on, and the loop leaves with the final status.
  while (waitpid(run.pid, &status, WUNTRACED) == run.pid && WIFSTOPPED(status)) {
    whileStopped();
    kill(run.pid, SIGCONT);
  }
  // Read after the program has ended, so the output is complete.
  if (output != nullptr) *output = readWholeFile(console.file("output"));
  return exitCodeOf(status);
}

}  // namespace brv::testing
