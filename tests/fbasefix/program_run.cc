// Child-process helpers of the end-to-end tests.
#include "tests/fbasefix/program_run.h"

#include <signal.h>
#include <unistd.h>

#include <map>

#include "support/scratch_dir.h"
#include "support/spawned.h"

namespace brv::testing {

int runAndKill(const ProgramSetup& setup, const std::string& program,
               const std::vector<std::string>& arguments, long delayMicroseconds) {
  std::vector<std::string> argv{programPath(program)};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  std::map<std::string, std::string> environment;
  for (const std::string& entry : setup.environment) {
    size_t equals = entry.find('=');
    environment[entry.substr(0, equals)] = entry.substr(equals + 1);
  }
  ScratchDir console;
  Spawned run = spawn(argv, setup.directory, environment, console.file("output"));
  usleep(static_cast<useconds_t>(delayMicroseconds));
  kill(run.pid, SIGKILL);
  return waitFor(run);
}

}  // namespace brv::testing
