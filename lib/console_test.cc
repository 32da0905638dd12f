/*
 * Checks the console and run log writers by pointing their global handles at scratch files and
 * comparing the bytes that arrive. Each test passes an action to capture, which redirects the
 * handles, runs it, puts them back and then reads the files.
 */
#include "lib/console.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "support/scratch_dir.h"
#include "support/whole_files.h"

namespace brv {
namespace {

// What `action` writes to the console, and to the run log when `withLog`.
class ConsoleTest : public ::testing::Test {
 protected:
  // Repeats the reset for a test that leaves capture early by an exception.
  void TearDown() override {
    setConsoleHandle(1);
    setRunLog(0);
  }

  // A non-null `logged` both opens a run log and receives its text; otherwise the log handle stays
  // 0 and nothing is mirrored.
  std::string capture(const std::function<void()>& action, std::string* logged = nullptr) {
    Handle console = kNoFile, log = kNoFile;
    EXPECT_EQ(openFile(dir_.file("console"), privateReplace, &console), rc::ok);
    setConsoleHandle(console);
    if (logged != nullptr) {
      EXPECT_EQ(openFile(dir_.file("log"), privateReplace, &log), rc::ok);
      setRunLog(log);
    }
    action();
    // The handles go back before the files are closed, so no later output can reach a closed
    // handle.
    setConsoleHandle(1);
    setRunLog(0);
    (void)closeFile(console);  // a close in a test's cleanup checks nothing
    if (logged != nullptr) {
      (void)closeFile(log);  // a close in a test's cleanup checks nothing
      *logged = testing::readWholeFile(dir_.file("log"));
    }
    return testing::readWholeFile(dir_.file("console"));
  }

  testing::ScratchDir dir_;
};

TEST_F(ConsoleTest, MessageReachesConsoleAndRunLog) {
  std::string logged;
  std::string shown = capture([] { printMessage("X %u %s\r\n", 33u, "MSG"); }, &logged);
  EXPECT_EQ(shown, "X 33 MSG\r\n");
  EXPECT_EQ(logged, "X 33 MSG\r\n");
  logged.clear();
  EXPECT_EQ(capture([] { printText("only %d", 5); }, &logged), "only 5");
  EXPECT_EQ(logged, "");
}

TEST_F(ConsoleTest, LongMessageIsWrittenWhole) {
  // Long enough to show a fixed-size buffer cutting the message.
  std::string name(500, 'n');
  std::string expected = "\a<< Error 2 opening \"" + name + "\" >>\r\n";
  EXPECT_EQ(capture([&] { printMessage("\a<< Error %u opening \"%s\" >>\r\n", 2u, name.c_str()); }),
            expected);
  EXPECT_EQ(formatText("%s", name.c_str()), name);
  EXPECT_EQ(formatText("%05d|%-3s|%X", 42, "a", 255u), "00042|a  |FF");
}

TEST_F(ConsoleTest, WritersAndClearScreen) {
  EXPECT_EQ(capture([] {
              writeChar('a');
              writeText("bc");
              writeLine("d");
              writeTextByChar("ef");
              clearScreen();
            }),
            "abcd\r\nef\033[2J");
}

}  // namespace
}  // namespace brv
