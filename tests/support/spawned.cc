/*
 * Starts a program without waiting for it, so that several can run at once; the Spawned value is
 * then the handle for signalling it, reaping it and reading its console. That console is a file,
 * so the child never stalls on an unread pipe, and outputOf gives whatever has been written up to
 * the call.
 */
#include "support/spawned.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "support/program_run.h"

namespace brv::testing {

Spawned spawn(const std::vector<std::string>& command, const std::string& cwd,
              const std::map<std::string, std::string>& environment,
              const std::string& outputPath) {
  std::vector<std::string> settings;
  for (const auto& [key, value] : environment) settings.push_back(key + "=" + value);
  // environmentWith removes first and adds afterwards, so a COMSPEC given in `environment` still
  // reaches the program.
  std::vector<std::string> envText = environmentWith(settings, {"COMSPEC"});
  std::vector<std::string> argText = command;
  std::vector<char*> argv, envp;
  for (std::string& a : argText) argv.push_back(a.data());
  for (std::string& e : envText) envp.push_back(e.data());
  argv.push_back(nullptr);
  envp.push_back(nullptr);

  Spawned process;
  process.outputPath = outputPath;
  process.pid = fork();
  if (process.pid == 0) {
    setpgid(0, 0);  // its own group, so that a test can end it with its children
    int out = open(outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (out < 0 || chdir(cwd.c_str()) != 0) _exit(127);
    dup2(out, 1);
    dup2(out, 2);
    close(out);
    execve(argv[0], argv.data(), envp.data());
    _exit(127);
  }
  // Parent and child both set the group, since either may run first after the fork; a killGroup
  // right after spawn then finds it.
  if (process.pid > 0) setpgid(process.pid, process.pid);
  return process;
}

void killGroup(const Spawned& process, int signal) { kill(-process.pid, signal); }

int waitFor(const Spawned& process) {
  int status = 0;
  // A process can be reaped once; a second wait gives -1.
  if (waitpid(process.pid, &status, 0) != process.pid) return -1;
  return exitCodeOf(status);
}

std::string outputOf(const Spawned& process) {
  std::ifstream in(process.outputPath, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace brv::testing
