// Running the suite's programs from the end-to-end tests: where the build
// put them, and one run of a real process with its console captured.
// Header-only, so that every test folder takes it without a library.
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

extern char** environ;

namespace brv::testing {

// The folder of the programs under test: BRV_BIN_DIR from the environment,
// else the build's (the compile definition of the same name).
inline std::string binDirectory() {
  const char* dir = std::getenv("BRV_BIN_DIR");
  return dir != nullptr && *dir != '\0' ? dir : BRV_BIN_DIR;
}

struct RunResult {
  int exitCode = -1;
  std::string output;  // standard output and standard error together
};

// This process's environment with each "NAME=value" of `settings` put in
// place of any variable of that name.
inline std::vector<std::string> environmentWith(
    const std::vector<std::string>& settings) {
  std::vector<std::string> all;
  for (char** e = environ; *e != nullptr; ++e) all.emplace_back(*e);
  for (const std::string& setting : settings) {
    std::string name = setting.substr(0, setting.find('=') + 1);
    std::erase_if(all, [&](const std::string& s) { return s.rfind(name, 0) == 0; });
    all.push_back(setting);
  }
  return all;
}

// Runs `argv` (argv[0] a path) in `cwd` with exactly the environment
// `envp` and waits. A signal gives 128 + its number, as on the host.
// `prepare` runs in the child just before; when it answers false the child
// ends with exit code 125 and the program never starts.
template <typename Prepare>
inline RunResult runCapturedPrepared(std::vector<std::string> argv, const std::string& cwd,
                                     std::vector<std::string> envp, Prepare prepare) {
  auto pointers = [](std::vector<std::string>& texts) {
    std::vector<char*> result;
    for (std::string& t : texts) result.push_back(t.data());
    result.push_back(nullptr);
    return result;
  };
  int fds[2];
  if (pipe(fds) != 0) return {};
  pid_t pid = fork();
  if (pid == 0) {
    // The program's own handling of the stop signals, whatever the test
    // runner set aside (a job started in the background ignores SIGINT).
    for (int stop : {SIGINT, SIGTERM, SIGHUP}) signal(stop, SIG_DFL);
    dup2(fds[1], 1);
    dup2(fds[1], 2);
    close(fds[0]);
    close(fds[1]);
    if (!prepare()) _exit(125);
    if (chdir(cwd.c_str()) != 0) _exit(126);
    std::vector<char*> a = pointers(argv);
    std::vector<char*> e = pointers(envp);
    execve(a[0], a.data(), e.data());
    _exit(127);
  }
  close(fds[1]);
  RunResult run;
  char buffer[4096];
  ssize_t got;
  while ((got = read(fds[0], buffer, sizeof buffer)) > 0) {
    run.output.append(buffer, static_cast<size_t>(got));
  }
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return run;
}

inline RunResult runCaptured(std::vector<std::string> argv, const std::string& cwd,
                             std::vector<std::string> envp) {
  return runCapturedPrepared(std::move(argv), cwd, std::move(envp), [] { return true; });
}

}  // namespace brv::testing
