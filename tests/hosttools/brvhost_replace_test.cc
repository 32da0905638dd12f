// brvhost on a folder that already holds what it would write: it refuses,
// naming the file, before it writes anything, unless --replace is given;
// and the environment file a nightly job reads.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/whole_files.h"
#include "tests/hosttools/tool_run.h"

namespace brv {
namespace {

using testing::readWholeFile;
using testing::runTool;
using testing::ScratchDir;
using testing::writeFile;

const char kFirst[] =
    "drive C c\nsystem pgm_dir=C:\\BRV ses_dir=C:\\BRV\\SES pkt_dir=C:\\BRV\\PKT "
    "area_a=C:\\DL\\A\nuser 1 first=JOHN last=PUBLIC\n";
// Another description of the same tree: a second system record without the
// packet directory and area, and a file of its own.
const char kSecond[] =
    "drive C c\nsystem pgm_dir=C:\\BRV ses_dir=C:\\BRV\\SES\nfile C:\\NEW.TXT text=new\n";

class BrvhostReplace : public ::testing::Test {
 protected:
  void SetUp() override {
    writeFile(tree_.file("first.txt"), kFirst);
    writeFile(tree_.file("second.txt"), kSecond);
    auto laid = runTool("brvhost", {"first.txt"}, tree_.path());
    ASSERT_EQ(laid.exitCode, 0) << laid.output;
    system_ = readWholeFile(tree_.file("c/BRV/brvsinit.1"));
    ASSERT_FALSE(system_.empty());
  }
  ScratchDir tree_;
  std::string system_;
};

TEST_F(BrvhostReplace, RefusesAnExistingFileAndWritesNothing) {
  auto run = runTool("brvhost", {"second.txt"}, tree_.path());
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.output, "brvhost: second.txt:2: " + tree_.file("c/BRV/brvsinit.1") +
                            " exists (--replace replaces it)\n");
  EXPECT_EQ(readWholeFile(tree_.file("c/BRV/brvsinit.1")), system_);
  // Nothing of the description was written, not even what lay elsewhere.
  EXPECT_FALSE(std::filesystem::exists(tree_.file("c/NEW.TXT")));
}

TEST_F(BrvhostReplace, ReplaceLaysTheTreeAgain) {
  auto run = runTool("brvhost", {"--replace", "second.txt"}, tree_.path());
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(readWholeFile(tree_.file("c/BRV/brvsinit.1")), system_);
  EXPECT_EQ(readWholeFile(tree_.file("c/NEW.TXT")), "new\r\n");
  // The same description again is as much a replacement.
  EXPECT_EQ(runTool("brvhost", {"first.txt"}, tree_.path()).exitCode, 1);
  EXPECT_EQ(runTool("brvhost", {"--replace", "first.txt"}, tree_.path()).exitCode, 0);
  EXPECT_EQ(readWholeFile(tree_.file("c/BRV/brvsinit.1")), system_);
}

// Any file in the way counts: one a sysop made, a link, the environment
// files.
TEST_F(BrvhostReplace, EveryFileInTheWayIsNamed) {
  writeFile(tree_.file("file.txt"), "drive C c\nfile C:\\DL\\A\\X.TXT text=x\n");
  writeFile(tree_.file("c/DL/A/x.txt"), "the sysop's own");
  auto run = runTool("brvhost", {"file.txt"}, tree_.path());
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.output.find("file.txt:2: " + tree_.file("c/DL/A/x.txt") + " exists"),
            std::string::npos)
      << run.output;
  EXPECT_EQ(readWholeFile(tree_.file("c/DL/A/x.txt")), "the sysop's own");

  writeFile(tree_.file("drives.txt"), "drive C c\n");
  writeFile(tree_.file("env"), "kept");
  for (const char* option : {"--env", "--env-file"}) {
    run = runTool("brvhost", {option, "env", "drives.txt"}, tree_.path());
    EXPECT_EQ(run.exitCode, 1) << option;
    EXPECT_EQ(run.output, "brvhost: " + tree_.file("env") + " exists (--replace replaces it)\n");
    EXPECT_EQ(readWholeFile(tree_.file("env")), "kept");
  }
  std::filesystem::create_symlink("/nonexistent/target", tree_.file("link"));
  EXPECT_EQ(runTool("brvhost", {"--env-file", "link", "drives.txt"}, tree_.path()).exitCode, 1);
}

// A value that a shell and systemd would take apart (quotes, $, `, \) comes
// back whole from the file through `set -a; . FILE; set +a`.
TEST(BrvhostEnvironmentFile, AShellReadsTheValuesBack) {
  ScratchDir tree;
  // In a description "" inside quotes is one ".
  writeFile(tree.file("host.txt"),
            "drive C c\ndrive D \"a \"\"b\"\" $HOME `x` \\ it's\"\nsharemem shm\n");
  auto run = runTool("brvhost", {"--env-file", "environment", "host.txt"}, tree.path());
  ASSERT_EQ(run.exitCode, 0) << run.output;
  auto shown = testing::runCommandLine(
      {"/bin/sh", "-c",
       "set -a; . ./environment; set +a; printf '%s\\n' \"$BRV_DRIVE_C\" \"$BRV_DRIVE_D\" "
       "\"$BRV_SHAREMEM\""},
      tree.path());
  EXPECT_EQ(shown.output, tree.file("c") + "\n" + tree.file("a \"b\" $HOME `x` \\ it's") + "\n" +
                              tree.file("shm") + "\n");
}

// A value no environment file can carry stops the run before anything is
// written; without --env-file the same tree is laid out.
TEST(BrvhostEnvironmentFile, RefusesAControlCharacterInAValue) {
  ScratchDir tree;
  writeFile(tree.file("host.txt"), "drive C \"c\x01x\"\nfile C:\\X.TXT text=x\n");
  auto run = runTool("brvhost", {"--env-file", "environment", "host.txt"}, tree.path());
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.output.find("BRV_DRIVE_C holds a control character"), std::string::npos)
      << run.output;
  EXPECT_FALSE(std::filesystem::exists(tree.file("environment")));
  EXPECT_FALSE(std::filesystem::exists(tree.file("c\x01x")));
  EXPECT_EQ(runTool("brvhost", {"host.txt"}, tree.path()).exitCode, 0);
  EXPECT_TRUE(std::filesystem::exists(tree.file("c\x01x/X.TXT")));
}

}  // namespace
}  // namespace brv
