/*
 * Tests key reading from both sides of a pseudo-terminal. Bytes written to the master end pass
 * through the terminal's own processing to a child that calls readKey on the slave end, and the
 * child reports each result over a pipe. The parent keeps its own slave descriptor, so it can look
 * at the terminal's modes while the child runs and after it has ended. Redirected input is tested
 * apart, with a pipe or /dev/null as the child's standard input.
 */
#include "platform/keyboard.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include <utmp.h>

#include <cstdlib>

namespace brv {
namespace {

// A child reading keys on a pseudo-terminal; each key comes back over a
// pipe as a kind letter ('c' character, 'n' none, 'e' end) and the byte.
class KeyboardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(openpty(&master_, &slave_, nullptr, nullptr, nullptr), 0);
    ASSERT_EQ(pipe(results_), 0);
    child_ = fork();
    if (child_ == 0) runChild();
    // With the parent's copy of the write end closed, a child that dies gives type() an end of
    // file instead of a wait without end.
    close(results_[1]);
  }
  void TearDown() override {
    // WNOHANG answers 0 only while the child still runs. After a test has already waited for it
    // the answer is -1, so no signal goes to a number that is no longer ours.
    if (child_ > 0 && waitpid(child_, nullptr, WNOHANG) == 0) {
      kill(child_, SIGKILL);
      waitpid(child_, nullptr, 0);
    }
    close(master_);
    close(slave_);
    close(results_[0]);
  }
  [[noreturn]] void runChild() {
    close(master_);
    close(results_[0]);
    // Starts a new session with the slave as its controlling terminal and as descriptors 0 to 2.
    // Without a controlling terminal Ctrl-C would raise no signal in the child.
    if (login_tty(slave_) != 0) _exit(90);
    for (;;) {
      uint8_t key = 0;
      KeyResult kind = readKey(&key);
      char report[2] = {kind == KeyResult::character ? 'c'
                        : kind == KeyResult::none    ? 'n'
                                                     : 'e',
                        static_cast<char>(key)};
      if (write(results_[1], report, 2) != 2) _exit(91);
      bool last = kind == KeyResult::endOfInput || (kind == KeyResult::character && key == 'q');
      if (last) break;
    }
    exit(0);  // atexit puts the terminal back
  }
  // Waits until the child has switched the terminal to raw keys.
  void awaitRawMode() {
    // Polls about once a millisecond, up to 5000 times, so a child that never switches fails the
    // test instead of hanging it.
    for (int i = 0; i < 5000 && !isRaw(); ++i) usleep(1000);
    ASSERT_TRUE(isRaw());
  }
  // Modes belong to the terminal, not to a descriptor, so the parent's slave shows what the child
  // has set.
  bool isRaw() {
    termios now;
    return tcgetattr(slave_, &now) == 0 && !(now.c_lflag & (ICANON | ECHO));
  }
  // ICRNL is checked too because raw mode clears it along with the two line-editing flags.
  bool isRestored() {
    termios now;
    return tcgetattr(slave_, &now) == 0 && (now.c_lflag & ICANON) && (now.c_lflag & ECHO) &&
           (now.c_iflag & ICRNL);
  }
  // Types `bytes` and answers what the child read.
  std::string type(const std::string& bytes) {
    // Sends the bytes in one write, so the rest of an escape sequence comes right behind its ESC.
    if (write(master_, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
      return "write failed";
    char report[2];
    // Takes one report per call. If a sequence were read as several keys, the surplus reports
    // would upset the answers that follow.
    if (read(results_[0], report, 2) != 2) return "no answer";
    if (report[0] != 'c') return std::string(1, report[0]);
    // Goes through uint8_t so that 0xE9 reads as 233 even where char is signed.
    return "c" + std::to_string(static_cast<uint8_t>(report[1]));
  }
  int master_ = -1, slave_ = -1, results_[2] = {-1, -1};
  pid_t child_ = -1;
};

TEST_F(KeyboardTest, SingleKeysBackspaceAndEscapeSequences) {
  // The first key also switches the terminal; wait for that before
  // anything canonical mode would treat as editing.
  ASSERT_EQ(type("a"), "c97");
  awaitRawMode();
  // In "ESC [ 1 5 ~" the digits lie below 0x40 and are parameters, and "~" (0x7E) ends the
  // sequence. A lone ESC gives 27 only after the wait for a following byte has run out.
  const struct {
    const char* typed;
    const char* read;
  } cases[] = {
      {"Z", "c90"},    {"\x7f", "c8"},     {"\x08", "c8"},   {"\r", "c13"},
      {"\x1b[A", "n"}, {"\x1b[15~", "n"},  {"\x1bOP", "n"},  {"\x1b[[B", "n"},
      {"\x1b", "c27"}, {"\x1b[1;5C", "n"}, {"\xe9", "c233"},
  };
  // The message leaves out a leading ESC, which would otherwise act on the terminal showing it.
  for (const auto& c : cases)
    EXPECT_EQ(type(c.typed), c.read) << "typed " << c.typed + (c.typed[0] == 27);
  ASSERT_EQ(type("q"), "c113");
  int status = 0;
  ASSERT_EQ(waitpid(child_, &status, 0), child_);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_TRUE(isRestored());
}

TEST_F(KeyboardTest, TerminalRestoredAfterSigterm) {
  ASSERT_EQ(type("x"), "c120");
  awaitRawMode();
  kill(child_, SIGTERM);
  int status = 0;
  ASSERT_EQ(waitpid(child_, &status, 0), child_);
  // The child must still die of the signal after restoring the terminal, not exit normally, so its
  // parent can see the cause.
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(WTERMSIG(status), SIGTERM);
  EXPECT_TRUE(isRestored());
}

TEST_F(KeyboardTest, TerminalRestoredAfterInterruptKey) {
  ASSERT_EQ(type("x"), "c120");
  awaitRawMode();
  // Raw keys leave ISIG on, so the terminal turns byte 3 into SIGINT and readKey never gets it.
  ASSERT_EQ(write(master_, "\x03", 1), 1);  // Ctrl-C raises SIGINT
  int status = 0;
  ASSERT_EQ(waitpid(child_, &status, 0), child_);
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(WTERMSIG(status), SIGINT);
  EXPECT_TRUE(isRestored());
}

// Redirected input: bytes as they are, then the end.
TEST(RedirectedKeyboardTest, BytesThenEndOfInput) {
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  ASSERT_EQ(write(ends[1], "a\x7f\x1b[A", 5), 5);
  // Closed before the fork, so no process holds a write end and the child meets the end after five
  // bytes.
  close(ends[1]);
  pid_t child = fork();
  if (child == 0) {
    dup2(ends[0], 0);
    if (standardInputKind() != InputKind::pipe) _exit(1);
    std::string got;
    uint8_t key = 0;
    while (readKey(&key) == KeyResult::character) got += static_cast<char>(key);
    // Byte 127 stays 127 and the escape sequence stays three bytes, unlike on a terminal.
    _exit(got == "a\x7f\x1b[A" ? 0 : 2);
  }
  close(ends[0]);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

TEST(RedirectedKeyboardTest, FileAndDevNullAreFiles) {
  pid_t child = fork();
  if (child == 0) {
    int null = open("/dev/null", O_RDONLY);
    dup2(null, 0);
    uint8_t key = 0;
    // /dev/null is a device but neither a terminal nor a pipe, so it counts as a file, one that
    // ends at once.
    _exit(standardInputKind() == InputKind::file && readKey(&key) == KeyResult::endOfInput ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

}  // namespace
}  // namespace brv
