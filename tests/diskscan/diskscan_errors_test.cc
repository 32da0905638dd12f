// DISKSCAN's command line, drive checks and failures, with their exit codes.
#include <string>

#include "tests/diskscan/diskscan_fixture.h"

namespace brv::e2e {
namespace {

TEST_F(DiskscanTest, SyntaxWithoutArgument) {
  RunResult run = scan({});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.output,
            "\r\nDISKSCAN version 1.00\r\n\r\n"
            "\aSyntax:  DISKSCAN  Drive    ( eg:   DISKSCAN C )\r\n\r\n"
            "             Output is written to  c.DIR\r\n"
            "             where 'c' is the drive letter you supplied.\r\n\r\n");
}

TEST_F(DiskscanTest, NonLetterDrive) {
  RunResult run = scan({"1abc"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.output,
            "\r\nDISKSCAN version 1.00\r\n\r\n"
            "\a Error: Non-Alphabetic Drive Letter Specified ('1')\r\n");
  EXPECT_TRUE(std::filesystem::is_empty(work));
}

TEST_F(DiskscanTest, OnlyTheFirstCharacterCounts) {
  writeBytes(drive + "/A.TXT", "a");
  // The listing is named after the upper-cased first letter; the rest of the word and the second
  // argument are ignored.
  RunResult run = scan({"fxyz", "extra"});
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(pathExists(work + "/F.DIR"));
}

TEST_F(DiskscanTest, UnmappedOrMissingDrive) {
  struct Case {
    std::vector<std::string> env;
    const char* message;
  } cases[] = {
      {{}, "\a Error 15: Drive Q: is not mapped (BRV_DRIVE_Q is not set)\r\n"},
      {{"BRV_DRIVE_Q=" + tree.path("nowhere")}, "\a Error 3: Drive Q: cannot be read"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> env = c.env;
    // An empty value must count as no mapping at all, with the same "is not set" message.
    if (env.empty()) env.push_back("BRV_DRIVE_Q=");
    RunResult run = scan({"q"}, env);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
    EXPECT_TRUE(std::filesystem::is_empty(work));
  }
}

TEST_F(DiskscanTest, TreeOutputThatCannotBeOpened) {
  // /bin/true succeeds without writing a tree file, so the failure shows only when that file is
  // opened.
  RunResult run = scan({"F"}, {"COMSPEC=/bin/true"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.output.find("Error 2 opening tmpfile \"$"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("$.tmp\" - deleting file\r\n"), std::string::npos);
  EXPECT_FALSE(pathExists(work + "/F.DIR"));
}

TEST_F(DiskscanTest, OutputThatCannotBeCreatedRemovesTheTreeFileToo) {
  // A directory in the listing's place makes creating it fail. By then the tree file exists, and
  // it must go as well.
  makeDirectories(work + "/F.DIR");
  RunResult run = scan({"F"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.output.find("Error 5 creating outfile \"F.DIR\"\r\n"), std::string::npos)
      << run.output;
  EXPECT_TRUE(leftovers().empty());
}

TEST_F(DiskscanTest, WriteFailureStopsTheRun) {
  // Each file takes a line of 22 columns and a line end, so 200 files need 4800 bytes, well over
  // the limit of two blocks set below, be they of 512 or 1024 bytes.
  for (int i = 0; i < 200; ++i) {
    writeBytes(drive + "/FILE" + std::to_string(i) + ".TXT", "x");
  }
  // A file size limit stops root too; the signal it raises is ignored so
  // that the write fails instead.
  std::string limited = tree.path("limited");
  writeBytes(limited, "#!/bin/sh\ntrap '' XFSZ\nulimit -f 2\nexec \"$@\"\n");
  chmodExecutable(limited);
  RunResult run =
      runCommandLine({limited, programPath("diskscan"), "F"}, work, {"BRV_DRIVE_F=" + drive});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.output.find("Error 112 writing to output file\r\n"), std::string::npos)
      << run.output;
  EXPECT_TRUE(leftovers().empty());
}

std::string pathLines(int count) {
  std::string lines;
  for (int i = 0; i < count; ++i) lines += "Path: \\D" + std::to_string(i) + "\r\n";
  return lines;
}

TEST_F(DiskscanTest, MoreDirectoriesThanAListingCanNumber) {
  writeBytes(work + "/F.DIR", "old listing");
  // 65536 lines and the root make 65537 directories, one more than PATH[0] to PATH[65535] can
  // number. The check has to come before F.DIR is opened for writing, or the old listing would be
  // lost.
  RunResult run = scan({"F"}, {fakeInterpreter(pathLines(65536))});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.output.find("\a Error: Drive F: has 65537 directories; a listing "
                            "holds at most 65536\r\n"),
            std::string::npos)
      << run.output;
  EXPECT_EQ(readBytes(work + "/F.DIR"), "old listing");
  EXPECT_TRUE(leftovers().empty());
}

TEST_F(DiskscanTest, AsManyDirectoriesAsAListingCanNumber) {
  // Unlike in the test above, the directories must exist, since a tree line that leads to none is
  // left out of the listing. With the root they make exactly 65536.
  for (int i = 0; i < 65535; ++i) makeDirectories(drive + "/D" + std::to_string(i));
  RunResult run = scan({"F"}, {fakeInterpreter(pathLines(65535))});
  EXPECT_EQ(run.exitCode, 0) << run.output.substr(run.output.size() - 200);
  std::string listing = readBytes(work + "/F.DIR");
  // The root holds index 0, so D0 is PATH[1] and D65534 is PATH[65535], the highest index there
  // is.
  std::string last = "PATH[65535]: F:\\D65534  \r\n";
  EXPECT_EQ(listing.substr(listing.size() - last.size()), last);
}

}  // namespace
}  // namespace brv::e2e
