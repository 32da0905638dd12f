#include "tests/cmd/host_tree.h"

#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "platform/file_names.h"
#include "support/whole_files.h"

namespace brv::test {
namespace fs = std::filesystem;

HostTree::HostTree() {
  makeDirectory("c");
  mapDrive('C', "c");
}

HostTree::~HostTree() = default;

std::string HostTree::path(const std::string& relative) const {
  return relative.empty() ? top_ : top_ + "/" + relative;
}

void HostTree::makeDirectory(const std::string& relative) const {
  fs::create_directories(path(relative));
}

void HostTree::writeFile(const std::string& relative, const std::string& text) const {
  testing::writeWholeFile(path(relative), text);
}

std::string HostTree::readFile(const std::string& relative) const {
  return testing::readWholeFile(path(relative));
}

bool HostTree::exists(const std::string& relative) const { return fs::exists(path(relative)); }

std::vector<std::string> HostTree::list(const std::string& relative) const {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(path(relative))) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

void HostTree::mapDrive(char letter, const std::string& relative) {
  environment_[std::string("BRV_DRIVE_") + letter] = path(relative);
}

void HostTree::setVariable(const std::string& name, const std::string& value) {
  environment_[name] = value;
}

std::vector<std::string> HostTree::environment() const {
  std::vector<std::string> settings;
  for (const auto& [name, value] : environment_) settings.push_back(name + "=" + value);
  return testing::environmentWith(settings);
}

ToolRun HostTree::run(const std::string& program, const std::vector<std::string>& arguments,
                      const std::string& relative, const std::string& input) const {
  return start(binDirectory() + "/" + program, arguments, relative, input);
}

ToolRun HostTree::runSystem(const std::string& program, const std::vector<std::string>& arguments,
                            const std::string& relative) const {
  return start("/usr/bin/" + program, arguments, relative, "");
}

ToolRun HostTree::start(const std::string& executable, const std::vector<std::string>& arguments,
                        const std::string& relative, const std::string& input) const {
  std::vector<std::string> argv{executable};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  testing::SplitRunResult run = testing::runSplit(argv, path(relative), environment(), input);
  return ToolRun{run.exitCode, run.output, run.errors};
}

void HostTree::execInTree(const std::string& executable, const std::vector<std::string>& arguments,
                          const std::string& relative) const {
  for (const auto& [name, value] : environment_) {
    setenv(name.c_str(), value.c_str(), 1);
  }
  if (chdir(path(relative).c_str()) != 0) _exit(120);
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(executable.c_str()));
  for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  execv(executable.c_str(), argv.data());
  _exit(121);
}

ToolRun HostTree::runOnTerminal(const std::string& program,
                                const std::vector<std::string>& arguments,
                                const std::string& relative) const {
  std::string executable = binDirectory() + "/" + program;
  int master = -1;
  pid_t child = forkpty(&master, nullptr, nullptr, nullptr);
  if (child == 0) execInTree(executable, arguments, relative);
  ToolRun result;
  bool stuck = false;
  for (char buffer[512];;) {
    pollfd ready{master, POLLIN, 0};
    if (poll(&ready, 1, 120000) == 0) {
      stuck = true;
      kill(child, SIGKILL);
      break;
    }
    ssize_t got = read(master, buffer, sizeof buffer);
    if (got <= 0) break;  // EIO once every holder of the terminal is gone
    result.out.append(buffer, static_cast<size_t>(got));
  }
  close(master);
  int status = 0;
  waitpid(child, &status, 0);
  result.code = stuck ? -2 : testing::exitCodeOf(status);
  return result;
}

}  // namespace brv::test
