/*
 * Runs a program on the slave side of a pseudo-terminal and drives it from the master side. What
 * is read from the master is appended to output_, and expect moves consumed_ past each match, so
 * successive calls find texts in their order of appearance. The parent keeps the slave open as
 * well, to ask for the terminal's settings, until readToEnd closes it. Either wait or readToEnd
 * reaps the child and sets ended_, which keeps the destructor from killing it.
 */
#include "support/terminal_session.h"

#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include <utmp.h>

#include "support/program_run.h"

namespace brv::testing {

TerminalSession::TerminalSession(const std::vector<std::string>& command, const std::string& dir,
                                 const std::map<std::string, std::string>& variables,
                                 bool rawOutput) {
  if (openpty(&master_, &slave_, nullptr, nullptr, nullptr) != 0) return;
  if (rawOutput) {
    termios settings;
    tcgetattr(slave_, &settings);
    // With OPOST left on, the terminal could turn "\n" into "\r\n" on its way to the master.
    settings.c_oflag &= ~OPOST;
    tcsetattr(slave_, TCSANOW, &settings);
  }
  child_ = fork();
  if (child_ == 0) {
    close(master_);
    // login_tty starts a new session, makes the slave its controlling terminal and puts it on
    // descriptors 0 to 2.
    if (login_tty(slave_) != 0 || chdir(dir.c_str()) != 0) _exit(126);
    for (const auto& [name, value] : variables) setenv(name.c_str(), value.c_str(), 1);
    std::vector<char*> argv;
    for (const std::string& a : command) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
}

TerminalSession::~TerminalSession() {
  if (child_ > 0 && !ended_) {
    kill(child_, SIGKILL);
    waitpid(child_, nullptr, 0);
  }
  if (master_ >= 0) close(master_);
  if (slave_ >= 0) close(slave_);
}

bool TerminalSession::expect(const std::string& text) {
  // Only silent polls count, and arriving output does not reset them: 300 of 100 ms each allow
  // about 30 seconds of silence per call.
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

bool TerminalSession::awaitRawTerminal() {
  for (int i = 0; i < 3000 && !terminalIsRaw(); ++i) usleep(1000);
  return terminalIsRaw();
}

void TerminalSession::type(const std::string& keys) {
  if (write(master_, keys.data(), keys.size()) < 0) output_ += "<write failed>";
}

int TerminalSession::wait() {
  int status = 0;
  bool exited = false;
  while (!exited) {
    // The slave held open here keeps the master from reporting an end, so the end is learned from
    // waitpid. The pass after it waits up to 200 ms for the last bytes.
    exited = waitpid(child_, &status, WNOHANG) == child_;
    while (readAvailable(exited ? 200 : 50)) {
    }
  }
  ended_ = true;
  return exitCodeOf(status);
}

int TerminalSession::readToEnd(int quietMs) {
  // This copy of the slave must go first, or the read below would never fail with EIO.
  if (slave_ >= 0) close(slave_);
  slave_ = -1;
  bool stuck = false;
  for (char buffer[512];;) {
    pollfd ready{master_, POLLIN, 0};
    if (poll(&ready, 1, quietMs) == 0) {
      stuck = true;
      kill(child_, SIGKILL);
      break;
    }
    ssize_t got = read(master_, buffer, sizeof buffer);
    if (got <= 0) break;  // EIO once every holder of the terminal is gone
    output_.append(buffer, static_cast<size_t>(got));
  }
  int status = 0;
  waitpid(child_, &status, 0);
  ended_ = true;
  return stuck ? -2 : exitCodeOf(status);
}

void TerminalSession::signal(int number) { kill(child_, number); }

bool TerminalSession::terminalIsRaw() const {
  termios now;
  // Both flags must be off: a terminal without ICANON that still echoes is not raw yet.
  return tcgetattr(slave_, &now) == 0 && !(now.c_lflag & (ICANON | ECHO));
}

bool TerminalSession::terminalIsCooked() const {
  termios now;
  return tcgetattr(slave_, &now) == 0 && (now.c_lflag & ICANON) && (now.c_lflag & ECHO) &&
         (now.c_iflag & ICRNL);
}

bool TerminalSession::readAvailable(int waitMs) {
  pollfd ready{master_, POLLIN, 0};
  if (poll(&ready, 1, waitMs) <= 0) return false;
  char buffer[4096];
  ssize_t n = read(master_, buffer, sizeof buffer);
  if (n <= 0) return false;
  output_.append(buffer, static_cast<size_t>(n));
  return true;
}

}  // namespace brv::testing
