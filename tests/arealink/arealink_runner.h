// Running AREALINK in a session directory: with standard input redirected
// from a script, or on a pseudo-terminal driven key by key.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include <utmp.h>

#include <cstdlib>
#include <string>

#include "support/program_run.h"
#include "support/whole_files.h"

namespace brv::testing {

inline std::string arealinkPath() { return programPath("arealink"); }

using ScriptRun = RunResult;

// Runs AREALINK in `dir` with `script` as its standard input (Enter is CR;
// redirected input takes LF for nothing).
inline ScriptRun runScript(const std::string& dir, const std::string& script) {
  std::string input = dir + "/.script";
  writeWholeFile(input, script);
  ScriptRun run = runCapturedPrepared({arealinkPath()}, dir, environmentWith({}), [&input] {
    int in = open(input.c_str(), O_RDONLY);
    return in >= 0 && dup2(in, 0) == 0;
  });
  unlink(input.c_str());
  return run;
}

// AREALINK on a pseudo-terminal. Output processing is off on the terminal,
// so the program's bytes arrive as written.
class TerminalSession {
 public:
  explicit TerminalSession(const std::string& dir) {
    if (openpty(&master_, &slave_, nullptr, nullptr, nullptr) != 0) return;
    termios settings;
    tcgetattr(slave_, &settings);
    settings.c_oflag &= ~OPOST;
    tcsetattr(slave_, TCSANOW, &settings);
    child_ = fork();
    if (child_ == 0) {
      close(master_);
      if (login_tty(slave_) != 0 || chdir(dir.c_str()) != 0) _exit(126);
      std::string path = arealinkPath();
      execl(path.c_str(), path.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
  }
  ~TerminalSession() {
    if (child_ > 0 && !ended_) {
      kill(child_, SIGKILL);
      waitpid(child_, nullptr, 0);
    }
    if (master_ >= 0) close(master_);
    if (slave_ >= 0) close(slave_);
  }
  TerminalSession(const TerminalSession&) = delete;
  TerminalSession& operator=(const TerminalSession&) = delete;

  // Reads output until `text` has appeared after what earlier calls took.
  // False (the output so far in output()) when the program ends first or
  // nothing comes for a long while: a guard against a hung test only.
  bool expect(const std::string& text) {
    for (int quiet = 0; quiet < 300;) {
      size_t at = output_.find(text, consumed_);
      if (at != std::string::npos) {
        consumed_ = at + text.size();
        return true;
      }
      pollfd ready{master_, POLLIN, 0};
      if (poll(&ready, 1, 100) <= 0) {
        ++quiet;
        continue;
      }
      char buffer[4096];
      ssize_t n = read(master_, buffer, sizeof buffer);
      if (n <= 0) return false;
      output_.append(buffer, static_cast<size_t>(n));
    }
    return false;
  }

  // Waits until the program has switched the terminal to single keys (its
  // first key read), so that nothing typed is echoed by the terminal.
  bool awaitRawTerminal() {
    for (int i = 0; i < 3000 && !terminalIsRaw(); ++i) usleep(1000);
    return terminalIsRaw();
  }

  void type(const std::string& keys) {
    if (write(master_, keys.data(), keys.size()) < 0) output_ += "<write failed>";
  }

  // Output since the last expect's match was consumed, up to what arrived.
  std::string output() const { return output_; }
  std::string since(size_t from) const { return output_.substr(from); }
  size_t consumed() const { return consumed_; }

  // Waits for the program's end; its exit code (128 + signal). Output is
  // read all the while, so that the program never blocks on a full
  // terminal, and what it wrote last is taken after its end (a terminal
  // hands on written bytes a moment later).
  int wait() {
    int status = 0;
    bool exited = false;
    while (!exited) {
      exited = waitpid(child_, &status, WNOHANG) == child_;
      while (readAvailable(exited ? 200 : 50)) {
      }
    }
    ended_ = true;
    return exitCodeOf(status);
  }

  void signal(int number) { kill(child_, number); }

  // The terminal's line discipline: raw while the program reads keys.
  bool terminalIsRaw() const {
    termios now;
    return tcgetattr(slave_, &now) == 0 && !(now.c_lflag & (ICANON | ECHO));
  }
  bool terminalIsCooked() const {
    termios now;
    return tcgetattr(slave_, &now) == 0 && (now.c_lflag & ICANON) && (now.c_lflag & ECHO) &&
           (now.c_iflag & ICRNL);
  }

 private:
  // Appends what the terminal holds; false when nothing came in `waitMs`.
  bool readAvailable(int waitMs) {
    pollfd ready{master_, POLLIN, 0};
    if (poll(&ready, 1, waitMs) <= 0) return false;
    char buffer[4096];
    ssize_t n = read(master_, buffer, sizeof buffer);
    if (n <= 0) return false;
    output_.append(buffer, static_cast<size_t>(n));
    return true;
  }

  int master_ = -1, slave_ = -1;
  pid_t child_ = -1;
  bool ended_ = false;
  std::string output_;
  size_t consumed_ = 0;
};

}  // namespace brv::testing
