// readAnswer in a child process: with standard input redirected from a file,
// and on a pseudo-terminal that the test types into.
#include "lib/answer_input.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <initializer_list>
#include <string>

#include "lib/console.h"
#include "support/scratch_dir.h"
#include "support/whole_files.h"

namespace brv {
namespace {

// Reads one answer per `max` and shows each as <hex of the text>, with a
// "!" when the input ended.
[[noreturn]] void answerEach(std::initializer_list<int> maxes) {
  for (int max : maxes) {
    char buffer[16];
    bool more = readAnswer(buffer, max);
    std::string shown = "<";
    for (const char* p = buffer; *p != '\0'; ++p) {
      char hex[3];
      std::snprintf(hex, sizeof hex, "%02X", static_cast<unsigned char>(*p));
      shown += hex;
    }
    writeText(shown + (more ? ">" : "!>"));
  }
  _exit(0);
}

TEST(ReadAnswer, RedirectedInputIsReadEchoedAndEnds) {
  testing::ScratchDir dir;
  testing::writeWholeFile(dir.file("in"), "Y\nAB\bC\r\tz\rx");
  pid_t child = fork();
  if (child == 0) {
    int in = open(dir.file("in").c_str(), O_RDONLY);
    int out = open(dir.file("out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(in, 0);
    dup2(out, 1);
    answerEach({1, 4, 4, 4});
  }
  int status = -1;
  waitpid(child, &status, 0);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(testing::readWholeFile(dir.file("out")),
            "Y \r\n<59>"           // max 1: no Enter needed
            "AB\b \bC \r\n<4143>"  // LF skipped, Backspace corrected
            "z \r\n<>"             // a TAB ends the text before it
            "x<78!>");             // end of input
}

class TerminalTest : public ::testing::Test {
 protected:
  void SetUp() override {
    int slave = -1;
    ASSERT_EQ(openpty(&master_, &slave, nullptr, nullptr, nullptr), 0);
    termios raw{};
    tcgetattr(slave, &raw);
    cfmakeraw(&raw);  // no echo by the terminal: every echo is readAnswer's
    tcsetattr(slave, TCSANOW, &raw);
    child_ = fork();
    if (child_ == 0) {
      close(master_);
      setsid();
      ioctl(slave, TIOCSCTTY, 0);
      for (int fd = 0; fd < 3; ++fd) dup2(slave, fd);
      if (slave > 2) close(slave);
      answerEach({1, 1, 1, 4});
    }
    close(slave);
  }

  void TearDown() override {
    if (child_ > 0) {
      int status = -1;
      waitpid(child_, &status, 0);
      EXPECT_EQ(status, 0);
    }
    close(master_);
  }

  void type(const std::string& keys) {
    ASSERT_EQ(write(master_, keys.data(), keys.size()), static_cast<ssize_t>(keys.size()));
  }

  // Waits until the child has shown `expected` next (a guard of 10 s
  // against a hang, no timing).
  void expectShown(const std::string& expected) {
    while (shown_.size() < expected.size()) {
      pollfd ready{master_, POLLIN, 0};
      if (poll(&ready, 1, 10000) <= 0) break;
      char buffer[256];
      ssize_t got = read(master_, buffer, sizeof buffer);
      if (got <= 0) break;
      shown_.append(buffer, static_cast<size_t>(got));
    }
    EXPECT_EQ(shown_.substr(0, expected.size()), expected);
    shown_.erase(0, expected.size());
  }

  int master_ = -1;
  pid_t child_ = -1;
  std::string shown_;
};

TEST_F(TerminalTest, KeysAnswerAtOnceAndBackspaceCorrects) {
  type("Y");
  expectShown("Y \r\n<59>");
  type("\r");
  expectShown(" \r\n<>");
  type("\x1b");  // Esc alone is a character
  expectShown("\x1b \r\n<1B>");
  type("A");
  expectShown("A");
  type("\x1b[D");  // cursor left: no character
  type("B");
  expectShown("B");
  type("\x7f");  // the Backspace key as most terminals send it
  expectShown("\b \b");
  type("C\r");
  expectShown("C \r\n<4143>");
}

}  // namespace
}  // namespace brv
