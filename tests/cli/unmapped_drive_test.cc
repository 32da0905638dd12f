// A path on a drive that no BRV_DRIVE_<L> maps: every program names the
// variable to set, once per drive, on standard error, besides its own
// message.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/program_run.h"
#include "support/scratch_dir.h"
#include "support/whole_files.h"

namespace brv::testing {
namespace {

std::string hintFor(char drive) {
  return std::string("drive ") + drive + ": is not mapped; set BRV_DRIVE_" + drive +
         " to its directory\n";
}

size_t countOf(const std::string& text, const std::string& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// This environment without any drive mapping: Q: and R: are mapped nowhere.
std::vector<std::string> environmentWithoutDrives() {
  std::vector<std::string> all = environmentWith({});
  std::erase_if(all, [](const std::string& s) { return s.rfind("BRV_DRIVE_", 0) == 0; });
  return all;
}

class UnmappedDrive : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(dir_.empty());
    write("msgbase.brv", "");
    write("keys.txt", "PQ:\\REPORT.TXT\rQ");
    write("drives.cmd", "copy Q:\\A.TXT x.txt\r\ncopy a.txt R:\\B.TXT\r\ncopy Q:\\C.TXT y.txt\r\n");
    write("host.txt", "system pgm_dir=Q:\\BBS\n");
    write("a.txt", "a");
  }
  void write(const std::string& name, const std::string& text) {
    writeWholeFile(scratch_.file(name), text);
  }
  ScratchDir scratch_;
  const std::string dir_ = scratch_.path();
};

TEST_F(UnmappedDrive, EveryProgramNamesTheVariableOncePerDrive) {
  struct Case {
    std::string program;
    std::vector<std::string> arguments;
    std::string drives;  // the drives a hint is expected for
  };
  const std::vector<Case> cases = {
      {"reppost", {"Q:\\BBS\\BRVSINIT.1", "5"}, "Q"},
      {"fbasefix", {"Q:\\BBS\\BRVSINIT.1", "-d"}, "Q"},
      {"listload", {"Q:\\LIST.TXT"}, "Q"},
      // diskscan's own message names the drive and its variable: no hint.
      {"diskscan", {"Q"}, ""},
      // arealink takes names from its keyboard: here the report's file.
      {"cmd", {"/c", "arealink <keys.txt"}, "Q"},
      {"brvhost", {"host.txt"}, "Q"},
      {"brvdump", {"Q:\\SES\\USER.DAT", "q:\\SES\\MSG.DAT"}, "Q"},
      {"qwkpack", {"list", "Q:\\PKT\\MYBBS.REP"}, "Q"},
      // Q: twice in one process, R: between.
      {"cmd", {"drives.cmd"}, "QR"},
      {"pkzip2", {"Q:\\A.ZIP", "a.txt"}, "Q"},
      {"pkunzip2", {"Q:\\A.ZIP"}, "Q"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> argv = {binDirectory() + "/" + c.program};
    argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
    SplitRunResult run = runSplit(argv, dir_, environmentWithoutDrives());
    std::string shown = c.program + " " + c.arguments.back() + ":\n" + run.output + run.errors;
    size_t hints = 0;
    for (char drive : c.drives) {
      EXPECT_EQ(countOf(run.errors, hintFor(drive)), 1u) << shown;
      hints += hintFor(drive).size();
    }
    EXPECT_EQ(countOf(run.output + run.errors, "is not mapped; set"), c.drives.size()) << shown;
    // The program's own message is there too.
    EXPECT_GT(run.output.size() + run.errors.size(), hints) << shown;
  }
}

// The drive diskscan is to list is named once, in its own message.
TEST_F(UnmappedDrive, DiskscanNamesItsDriveOnce) {
  SplitRunResult run =
      runSplit({binDirectory() + "/diskscan", "Q"}, dir_, environmentWithoutDrives());
  EXPECT_EQ(run.exitCode, 1);
  std::string shown = run.output + run.errors;
  EXPECT_EQ(countOf(shown, "Q:"), 1u) << shown;
  EXPECT_NE(run.output.find("Drive Q: is not mapped (BRV_DRIVE_Q is not set)"), std::string::npos)
      << shown;
  EXPECT_EQ(run.errors, "");
}

// A drive that is mapped gives no hint, also where the file is missing.
TEST_F(UnmappedDrive, MappedDriveGivesNoHint) {
  std::vector<std::string> env = environmentWithoutDrives();
  env.push_back("BRV_DRIVE_Q=" + dir_);
  SplitRunResult run = runSplit({binDirectory() + "/listload", "Q:\\LIST.TXT"}, dir_, env);
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.output.find("not found!"), std::string::npos) << run.output;
  EXPECT_EQ(run.errors, "");
}

}  // namespace
}  // namespace brv::testing
