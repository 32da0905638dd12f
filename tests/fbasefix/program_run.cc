// Child-process helpers of the end-to-end tests.
#include "tests/fbasefix/program_run.h"

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

namespace brv::testing {
namespace {

pid_t startChild(const ProgramSetup& setup, const std::string& program,
                 const std::vector<std::string>& arguments, int output) {
  std::vector<std::string> argv{programPath(program)};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  pid_t pid = fork();
  if (pid != 0) return pid;
  if (chdir(setup.directory.c_str()) != 0) _exit(126);
  for (const std::string& entry : setup.environment) putenv(strdup(entry.c_str()));
  dup2(output, 1);
  dup2(output, 2);
  std::vector<char*> raw;
  for (std::string& arg : argv) raw.push_back(arg.data());
  raw.push_back(nullptr);
  execv(raw[0], raw.data());
  _exit(127);
}

int exitCodeOf(int status) {
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return WEXITSTATUS(status);
}

}  // namespace

int runAndKill(const ProgramSetup& setup, const std::string& program,
               const std::vector<std::string>& arguments, long delayMicroseconds) {
  int output = open("/dev/null", O_WRONLY);
  pid_t pid = startChild(setup, program, arguments, output);
  close(output);
  usleep(static_cast<useconds_t>(delayMicroseconds));
  kill(pid, SIGKILL);
  int status = 0;
  waitpid(pid, &status, 0);
  return exitCodeOf(status);
}

}  // namespace brv::testing
