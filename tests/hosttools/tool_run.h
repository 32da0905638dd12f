// Running the host tools from a test: a private scratch directory, a
// program run with extra environment variables and its output captured,
// and whole-file reads.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace brv::testing {

class ScratchDir {
 public:
  ScratchDir() {
    char pattern[] = "/tmp/brv_hosttools_XXXXXX";
    root_ = mkdtemp(pattern);
  }
  ~ScratchDir() { std::filesystem::remove_all(root_); }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;
  const std::string& root() const { return root_; }
  std::string path(const std::string& name) const { return root_ + "/" + name; }

 private:
  std::string root_;
};

inline std::string binDir() {
  const char* dir = std::getenv("BRV_BIN_DIR");
  return dir && *dir ? dir : BRV_BIN_DIR;
}

inline std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void writeFile(const std::string& path, const std::string& text) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

struct RunResult {
  int exitCode = -1;
  std::string output;  // standard output and error together
};

// Runs bin/<program> with `args` in directory `cwd`, with `env` added to
// the environment.
inline RunResult runTool(const std::string& program,
                         const std::vector<std::string>& args,
                         const std::string& cwd,
                         const std::vector<std::pair<std::string, std::string>>& env = {}) {
  std::string outPath = cwd + "/.run_output";
  pid_t pid = fork();
  if (pid == 0) {
    if (chdir(cwd.c_str()) != 0) _exit(126);
    for (const auto& [name, value] : env) setenv(name.c_str(), value.c_str(), 1);
    FILE* out = std::freopen(outPath.c_str(), "w", stdout);
    if (!out || dup2(fileno(stdout), 2) < 0) _exit(126);
    std::string path = binDir() + "/" + program;
    std::vector<char*> argv{const_cast<char*>(path.c_str())};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(path.c_str(), argv.data());
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  RunResult result;
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  result.output = readFile(outPath);
  std::filesystem::remove(outPath);
  return result;
}

}  // namespace brv::testing
