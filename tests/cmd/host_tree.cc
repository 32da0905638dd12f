#include "tests/cmd/host_tree.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "tests/support/whole_files.h"

namespace brv::test {
namespace fs = std::filesystem;

HostTree::HostTree() {
  std::string pattern = (fs::temp_directory_path() / "brv-cmd-XXXXXX").string();
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  top_ = mkdtemp(name.data());
  makeDirectory("c");
  mapDrive('C', "c");
}

HostTree::~HostTree() {
  std::error_code ignored;
  fs::remove_all(top_, ignored);
}

std::string HostTree::path(const std::string& relative) const {
  return relative.empty() ? top_ : top_ + "/" + relative;
}

void HostTree::makeDirectory(const std::string& relative) const {
  fs::create_directories(path(relative));
}

void HostTree::writeFile(const std::string& relative,
                         const std::string& text) const {
  testing::writeWholeFile(path(relative), text);
}

std::string HostTree::readFile(const std::string& relative) const {
  return testing::readWholeFile(path(relative));
}

bool HostTree::exists(const std::string& relative) const {
  return fs::exists(path(relative));
}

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

ToolRun HostTree::run(const std::string& program,
                      const std::vector<std::string>& arguments,
                      const std::string& relative,
                      const std::string& input) const {
  return start(binDirectory() + "/" + program, arguments, relative, input);
}

ToolRun HostTree::runSystem(const std::string& program,
                            const std::vector<std::string>& arguments,
                            const std::string& relative) const {
  return start("/usr/bin/" + program, arguments, relative, "");
}

ToolRun HostTree::start(const std::string& executable,
                        const std::vector<std::string>& arguments,
                        const std::string& relative,
                        const std::string& input) const {
  std::string in = path("stdin.txt");
  std::string out = path("stdout.txt");
  std::string err = path("stderr.txt");
  writeFile("stdin.txt", input);
  pid_t child = fork();
  if (child == 0) {
    for (const auto& [name, value] : environment_) {
      setenv(name.c_str(), value.c_str(), 1);
    }
    int fds[3] = {open(in.c_str(), O_RDONLY),
                  open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600),
                  open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600)};
    for (int i = 0; i < 3; ++i) dup2(fds[i], i);
    if (chdir(path(relative).c_str()) != 0) _exit(120);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(executable.c_str()));
    for (const std::string& a : arguments)
      argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(executable.c_str(), argv.data());
    _exit(121);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ToolRun result;
  result.code =
      WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  result.out = readFile("stdout.txt");
  result.err = readFile("stderr.txt");
  return result;
}

}  // namespace brv::test
