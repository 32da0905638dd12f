// Running the suite's programs from the tests: where the build put them,
// and one run of a real process with its output and exit code (the console
// together, or output and errors apart). runCapturedPrepared is a template,
// so these stay inline.
#pragma once

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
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

// A folder every user can enter, holding copies of programs of
// binDirectory(): the checkout may lie below a folder that other users
// cannot enter, and a program run as an unprivileged user must reach itself
// and the stand-ins it starts. Made once per test process, removed at exit.
class ProgramsForEveryone {
 public:
  static ProgramsForEveryone& instance() {
    static ProgramsForEveryone folder;
    return folder;
  }
  // The path of the copy of `program`, with the stand-ins beside it.
  std::string path(const std::string& program) {
    for (const std::string& name :
         {program, std::string("cmd"), std::string("pkzip2"), std::string("pkunzip2")})
      place(name);
    return directory_ + "/" + program;
  }
  ~ProgramsForEveryone() {
    for (const std::string& name : placed_) unlink((directory_ + "/" + name).c_str());
    rmdir(directory_.c_str());
  }

 private:
  ProgramsForEveryone() {
    char pattern[] = "/tmp/brv-programs-XXXXXX";
    if (mkdtemp(pattern) != nullptr) directory_ = pattern;
    chmod(directory_.c_str(), 0755);
  }
  // A hard link where the build lies on the same file system, else a copy.
  void place(const std::string& name) {
    std::string from = binDirectory() + "/" + name, to = directory_ + "/" + name;
    if (access(to.c_str(), F_OK) == 0 || access(from.c_str(), F_OK) != 0) return;
    if (link(from.c_str(), to.c_str()) != 0 && !copyProgram(from, to)) return;
    placed_.push_back(name);
  }
  static bool copyProgram(const std::string& from, const std::string& to) {
    std::FILE* in = std::fopen(from.c_str(), "rb");
    std::FILE* out = std::fopen(to.c_str(), "wb");
    bool copied = in != nullptr && out != nullptr;
    char buffer[65536];
    for (size_t got; copied && (got = std::fread(buffer, 1, sizeof buffer, in)) > 0;)
      copied = std::fwrite(buffer, 1, got, out) == got;
    if (in != nullptr) std::fclose(in);
    if (out != nullptr) copied = std::fclose(out) == 0 && copied;
    return copied && chmod(to.c_str(), 0755) == 0;
  }
  std::string directory_;
  std::vector<std::string> placed_;
};

// The exit code of a child's wait status; a signal gives 128 + its number,
// as on the host.
inline int exitCodeOf(int status) {
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

struct RunResult {
  int exitCode = -1;
  std::string output;  // standard output and standard error together
};

// This process's environment without the variables named in `removed`,
// and with each "NAME=value" of `settings` put in place of any variable of
// that name.
inline std::vector<std::string> environmentWith(const std::vector<std::string>& settings,
                                                const std::vector<std::string>& removed = {}) {
  std::vector<std::string> all;
  for (char** e = environ; *e != nullptr; ++e) all.emplace_back(*e);
  for (const std::string& name : removed)
    std::erase_if(all, [&](const std::string& s) { return s.rfind(name + "=", 0) == 0; });
  for (const std::string& setting : settings) {
    std::string name = setting.substr(0, setting.find('=') + 1);
    std::erase_if(all, [&](const std::string& s) { return s.rfind(name, 0) == 0; });
    all.push_back(setting);
  }
  return all;
}

// The argv/envp form of `texts`, ending in a null pointer.
inline std::vector<char*> argumentPointers(std::vector<std::string>& texts) {
  std::vector<char*> result;
  for (std::string& t : texts) result.push_back(t.data());
  result.push_back(nullptr);
  return result;
}

// Runs `argv` (argv[0] a path) in `cwd` with exactly the environment
// `envp` and waits. A signal gives 128 + its number, as on the host.
// `prepare` runs in the child just before; when it answers false the child
// ends with exit code 125 and the program never starts.
template <typename Prepare>
inline RunResult runCapturedPrepared(std::vector<std::string> argv, const std::string& cwd,
                                     std::vector<std::string> envp, Prepare prepare) {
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
    std::vector<char*> a = argumentPointers(argv);
    std::vector<char*> e = argumentPointers(envp);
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
  run.exitCode = exitCodeOf(status);
  return run;
}

inline RunResult runCaptured(std::vector<std::string> argv, const std::string& cwd,
                             std::vector<std::string> envp) {
  return runCapturedPrepared(std::move(argv), cwd, std::move(envp), [] { return true; });
}

// The path of `program` of the build.
inline std::string programPath(const std::string& program) {
  return binDirectory() + "/" + program;
}

// Runs `argv` (argv[0] a path) in `cwd` with this process's environment and
// each "NAME=value" of `settings` in place.
inline RunResult runCommandLine(const std::vector<std::string>& argv, const std::string& cwd,
                                const std::vector<std::string>& settings = {}) {
  return runCaptured(argv, cwd, environmentWith(settings));
}

// runCommandLine of `program` of the build with `arguments`.
inline RunResult runProgram(const std::string& program, const std::vector<std::string>& arguments,
                            const std::string& cwd, const std::vector<std::string>& settings = {}) {
  std::vector<std::string> argv{programPath(program)};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  return runCommandLine(argv, cwd, settings);
}

struct SplitRunResult {
  int exitCode = -1;
  std::string output;  // standard output
  std::string errors;  // standard error
};

inline std::string readWholeStream(std::FILE* file) {
  std::string text;
  std::rewind(file);
  char buffer[4096];
  size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, got);
  std::fclose(file);
  return text;
}

// As runCaptured, with standard output and standard error kept apart
// (each in a scratch file, so that neither can fill up and stall the child)
// and `input` as standard input.
inline SplitRunResult runSplit(std::vector<std::string> argv, const std::string& cwd,
                               std::vector<std::string> envp, const std::string& input = "") {
  std::FILE* in = std::tmpfile();
  std::FILE* out = std::tmpfile();
  std::FILE* err = std::tmpfile();
  if (in == nullptr || out == nullptr || err == nullptr) return {};
  std::fwrite(input.data(), 1, input.size(), in);
  std::fflush(in);
  std::rewind(in);
  pid_t pid = fork();
  if (pid == 0) {
    dup2(fileno(in), 0);
    dup2(fileno(out), 1);
    dup2(fileno(err), 2);
    if (chdir(cwd.c_str()) != 0) _exit(126);
    std::vector<char*> a = argumentPointers(argv);
    std::vector<char*> e = argumentPointers(envp);
    execve(a[0], a.data(), e.data());
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  std::fclose(in);
  SplitRunResult run;
  run.exitCode = exitCodeOf(status);
  run.output = readWholeStream(out);
  run.errors = readWholeStream(err);
  return run;
}

}  // namespace brv::testing
