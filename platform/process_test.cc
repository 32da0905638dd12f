/*
 * Runs real children through runProgram and checks what comes back: exit codes, arguments and the
 * effect of the file size bound. Shell one-liners and dd serve as the children. The lookup by name
 * is tried on the test binary itself and on a bin and libexec layout built in a TestTree.
 */
#include "platform/process.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include "support/test_tree.h"

namespace brv {
namespace {

TEST(ProcessTest, ExitCodesAndSignals) {
  EXPECT_EQ(runProgram("/bin/sh", {"-c", "exit 0"}), 0);
  EXPECT_EQ(runProgram("/bin/sh", {"-c", "exit 7"}), 7);
  // The shell signals itself, so waitpid reports a signal and not an exit: SIGTERM is 15, which
  // gives 143.
  EXPECT_EQ(runProgram("/bin/sh", {"-c", "kill -TERM $$"}), 128 + 15);
  EXPECT_EQ(runProgram("/bin/sh", {"-c", "kill -KILL $$"}), 128 + 9);
  EXPECT_EQ(runProgram("/nonexistent/program", {}), -1);
}

TEST(ProcessTest, ArgumentsPassedWhole) {
  // Blanks, quotes and shell characters reach the program as they are.
  EXPECT_EQ(runProgram("/bin/sh", {"-c", "[ \"$1\" = 'a b;&|$(x)' ]", "sh", "a b;&|$(x)"}), 0);
}

TEST(ProcessTest, FileSizeBoundHoldsForTheChildAndIsLiftedAfter) {
  testing::TestTree tree;
  std::string file = tree.path("big");
  ChildLimits limits;
  limits.maxFileBytes = 10000;
  // dd asks for 200 blocks of 1000 bytes, 200000 in all, against a bound of 10000; whether the
  // signal ends it or the write fails, the code is not 0.
  EXPECT_NE(
      runProgram("/bin/dd", {"if=/dev/zero", "of=" + file, "bs=1000", "count=200", "status=none"},
                 limits),
      0);
  struct stat status;
  ASSERT_EQ(stat(file.c_str(), &status), 0);
  EXPECT_LE(status.st_size, 10000);
  // No limits this time: had the parent's own soft limit stayed at 10000, this child would inherit
  // it and fall short.
  EXPECT_EQ(
      runProgram("/bin/dd", {"if=/dev/zero", "of=" + file, "bs=1000", "count=200", "status=none"}),
      0);
  ASSERT_EQ(stat(file.c_str(), &status), 0);
  EXPECT_EQ(status.st_size, 200000);
}

TEST(ProcessTest, FindsPrograms) {
  std::string self = executablePath();
  ASSERT_FALSE(self.empty());
  std::string name = self.substr(self.find_last_of('/') + 1);
  EXPECT_EQ(suiteProgramPath(name), self);
  EXPECT_EQ(suiteProgramPath("no-such-suite-program"), "");
  EXPECT_EQ(searchExecutablePath("sh").empty(), false);
  EXPECT_EQ(searchExecutablePath("no-such-program-anywhere"), "");
}

TEST(ProcessTest, SuiteProgramInLibexec) {
  testing::TestTree tree;
  tree.file("bin/reppost");
  tree.file("libexec/brv/cmd", "#!/bin/sh\nexit 3\n");
  chmod(tree.path("libexec/brv/cmd").c_str(), 0755);
  std::string found = suiteProgramPathFrom(tree.path("bin/reppost"), "cmd");
  // The path is joined and not normalised, so the ".." stays in the answer.
  EXPECT_EQ(found, tree.path("bin/../libexec/brv/cmd"));
  EXPECT_EQ(runProgram(found, {}), 3);
  // Beside the program first.
  tree.file("bin/cmd");
  chmod(tree.path("bin/cmd").c_str(), 0755);
  EXPECT_EQ(suiteProgramPathFrom(tree.path("bin/reppost"), "cmd"), tree.path("bin/cmd"));
  // A file that cannot be run is no program.
  tree.file("bin/pkzip2");
  EXPECT_EQ(suiteProgramPathFrom(tree.path("bin/reppost"), "pkzip2"), "");
}

}  // namespace
}  // namespace brv
