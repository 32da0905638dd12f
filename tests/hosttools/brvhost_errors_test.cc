// brvhost's answers to descriptions it cannot lay out: a message naming
// the file and line, exit code 1.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/hosttools/tool_run.h"

namespace brv {
namespace {

using testing::runTool;
using testing::ScratchDir;
using testing::writeFile;

// Gives brvhost short descriptions in scratch trees of their own and checks the exit code, the
// start of the output and what is on disk afterwards. The first test goes through a table of
// faulty descriptions, the second covers check mode and the command line, and the third is a
// successful run on plain paths without drive lines.
TEST(BrvhostErrors, NameTheLineAndExitWithOne) {
  struct Case {
    const char* description;
    const char* message;
    const char* hint = "";  // on standard error before the message
  } cases[] = {
      {"drive C c\nsystem pgm_dir=C:\\B\nuser 1 tpye=U\n",
       "host.txt:3: unknown option tpye= for user"},
      {"drive C c\nsystem pgm_dir=C:\\B ses_dir=Q:\\SES\n",
       "host.txt:2: cannot translate Q:\\SES (code 15: drive not mapped)",
       "drive Q: is not mapped; set BRV_DRIVE_Q to its directory\n"},
      {"user 1 last=X\n", "host.txt:1: user needs a system line (for its directories)"},
      {"drive C c\nsystem pgm_dir=C:\\B\nzip C:\\Z.ZIP\n",
       "host.txt:3: zip needs at least one member line"},
      {"drive C c\nsystem pgm_dir=C:\\B\nfilerec 4 A X.ZIP\n",
       "host.txt:3: file base 4 is not described (add a filebase line or datafile=)"},
      {"drive C c\nsystem pgm_dir=C:\\B\nonline 1 9\n", "host.txt:3: user 9 is not described"},
      // c/BLOCK is a file (made below) where a directory is to be made.
      {"drive C c\nsystem pgm_dir=C:\\BLOCK\\PGM\n", "host.txt:2: cannot make directory"},
      {"drive C c\nsystem pgm_dir=C:\\B\nfile C:\\BLOCK\\X text=x\n",
       "host.txt:3: cannot make directory"},
      {"drive C c\n\nsharemem c/BLOCK/shm\n", "host.txt:3: cannot make directory"},
  };
  // A fresh tree for each case keeps one case's leftovers from changing the next. c/BLOCK is made
  // for all of them, though only the directory cases run into it.
  for (const Case& c : cases) {
    ScratchDir tree;
    writeFile(tree.file("host.txt"), c.description);
    writeFile(tree.file("c/BLOCK"), "a file");
    // The description is named relative to the working directory, which is why messages begin with
    // "host.txt:" and not a full path.
    auto run = runTool("brvhost", {"host.txt"}, tree.path());
    EXPECT_EQ(run.exitCode, 1) << c.description;
    // Only the start is compared: the hint if there is one, then "brvhost: " and the message.
    // Details that follow "cannot make directory" are left open.
    EXPECT_EQ(run.output.rfind(std::string(c.hint) + "brvhost: " + c.message, 0), 0u)
        << c.description << "\n"
        << run.output;
  }
}

TEST(BrvhostErrors, CheckWritesNothingAndCommandLineErrors) {
  ScratchDir tree;
  writeFile(tree.file("host.txt"), "drive C c\nsystem pgm_dir=C:\\BBS\n");
  auto check = runTool("brvhost", {"--check", "host.txt"}, tree.path());
  EXPECT_EQ(check.exitCode, 0) << check.output;
  // Drive C maps to c, so its absence shows that checking made no directories.
  EXPECT_FALSE(std::filesystem::exists(tree.file("c")));
  // A description with an error anywhere leaves the tree untouched.
  writeFile(tree.file("bad.txt"), "drive C c\nsystem pgm_dir=C:\\BBS\nuser 1\nonline 1 9\n");
  // The first three lines are valid and only the fourth names an unknown user, so the whole
  // description must be checked before anything is written.
  EXPECT_EQ(runTool("brvhost", {"bad.txt"}, tree.path()).exitCode, 1);
  EXPECT_FALSE(std::filesystem::exists(tree.file("c")));
  EXPECT_EQ(runTool("brvhost", {}, tree.path()).exitCode, 1);
  EXPECT_EQ(runTool("brvhost", {"--bogus", "host.txt"}, tree.path()).exitCode, 1);
  EXPECT_EQ(runTool("brvhost", {"missing.txt"}, tree.path()).exitCode, 1);
  auto help = runTool("brvhost", {"--help"}, tree.path());
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_NE(help.output.find("msggroup"), std::string::npos);
}

TEST(BrvhostErrors, PlainPathsSparseFilesAndReadOnly) {
  ScratchDir tree;
  writeFile(tree.file("host.txt"),
            "system file=ses/brvsinit.3 node=3 ses_dir=ses copies=2\n"
            "file big.bin size=5000000000 sparse=yes\n"
            "file ro.txt text=x readonly=yes\n");
  auto run = runTool("brvhost", {"host.txt"}, tree.path());
  ASSERT_EQ(run.exitCode, 0) << run.output;
  // With copies=2 the file holds two records of 18942 bytes, 37884 in all.
  EXPECT_EQ(std::filesystem::file_size(tree.file("ses/brvsinit.3")), 2u * 18942);
  // The size is above 4294967296, so a 32-bit count would wrap to 705032704. Being sparse, the
  // file need not take up that much disk.
  EXPECT_EQ(std::filesystem::file_size(tree.file("big.bin")), 5000000000u);
  auto perms = std::filesystem::status(tree.file("ro.txt")).permissions();
  EXPECT_EQ(perms & std::filesystem::perms::owner_write, std::filesystem::perms::none);
}

}  // namespace
}  // namespace brv
