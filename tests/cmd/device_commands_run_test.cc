// NUL and CON under every command that could create, cut, rename or delete
// them. Each run has a scratch /dev of its own (support/scratch_devices.h).
#include <gtest/gtest.h>

#include "support/scratch_devices.h"
#include "tests/cmd/cmd_tree.h"

namespace brv::test {
namespace {

using brv::testing::deviceListing;
using brv::testing::environmentWith;
using brv::testing::machineDevicesAreWhole;
using brv::testing::RunResult;

// Runs cmd on device names with a scratch directory as /dev, and checks after each test that the
// scratch devices and the machine's own are unchanged. SetUp fills the directory and records its
// listing, run() starts a process in C: that sees it as /dev, and TearDown compares the listing
// again, so a test that adds an entry there must remove it. tree_ has to stay declared before
// devices_, whose initializer calls tree_.path().
class DeviceCommandsRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    brv::testing::makeScratchDevices(devices_);
    before_ = deviceListing(devices_);
  }
  void TearDown() override {
    EXPECT_EQ(deviceListing(devices_), before_);
    EXPECT_TRUE(machineDevicesAreWhole());
  }

  // `argv` in C: with the scratch /dev.
  RunResult run(const std::vector<std::string>& argv) {
    return brv::testing::runWithScratchDevices(devices_, argv, tree_.path("c"),
                                               environmentWith({"BRV_DRIVE_C=" + tree_.path("c")}));
  }
  RunResult cmd(const std::string& line) { return run({binDirectory() + "/cmd", "/c", line}); }

  CmdTree tree_;
  std::string devices_ = tree_.path("dev");
  std::string before_;
};

// `{ echo before; cmd /c "<line>"; } > f.txt`
TEST_F(DeviceCommandsRunTest, WritingToConNeverCutsTheFileOutputGoesTo) {
  tree_.writeFile("c/a.txt", "copied\r\n");
  struct Case {
    const char* line;
    const char* file;
  };
  // "before" is already in f.txt when cmd starts. If writing to CON reopened the file and cut it,
  // that line would be gone; the output has to be appended after it.
  const Case cases[] = {
      {"echo hello >CON", "before\nhello\r\n"},
      {"echo hello >>con", "before\nhello\r\n"},
      {"echo hello >C:\\SUB\\Con.txt", "before\nhello\r\n"},
      {"copy a.txt CON", "before\ncopied\r\n        1 file(s) copied.\r\n"},
  };
  for (const Case& c : cases) {
    // The shell receives cmd's path as $0 and the line as $1. Inside quotes the line's own > is
    // not a redirection for sh, so cmd is the one to interpret it.
    RunResult shell = run({"/bin/sh", "-c", "{ echo before; \"$0\" /c \"$1\"; } >f.txt",
                           binDirectory() + "/cmd", c.line});
    EXPECT_EQ(shell.exitCode, 0) << c.line << shell.output;
    EXPECT_EQ(tree_.readFile("c/f.txt"), c.file) << c.line;
  }
}

TEST_F(DeviceCommandsRunTest, NulAndConAreNeverDeletedRenamedOrReplaced) {
  struct Case {
    const char* line;
    bool succeeds;
  };
  // Deleting or renaming a device, or renaming a file to one, must fail; writing to NUL, also with
  // an extension or a directory in front, must succeed.
  const Case cases[] = {
      {"del nul", false},           {"del NUL.TXT", false},
      {"del con", false},           {"del C:\\SUB\\Con", false},
      {"del /dev/null", false},     {"del /dev/zero", false},
      {"del /dev/stdout", false},   {"ren nul x.txt", false},
      {"ren con x.txt", false},     {"ren a.txt nul", false},
      {"ren a.txt CON.DAT", false}, {"ren /dev/zero y", false},
      {"copy a.txt nul", true},     {"echo x >nul", true},
      {"echo x >NUL.LOG", true},    {"copy a.txt C:\\SUB\\NUL", true},
  };
  for (const Case& c : cases) {
    // Written anew for each case, so a case that lost or changed a.txt cannot affect the next one.
    tree_.writeFile("c/a.txt", "a");
    RunResult result = cmd(c.line);
    EXPECT_EQ(result.exitCode == 0, c.succeeds) << c.line << ": " << result.output;
    EXPECT_EQ(tree_.readFile("c/a.txt"), "a") << c.line;
    EXPECT_FALSE(tree_.exists("c/x.txt")) << c.line;
  }
}

// The devices this machine does not have make no file of their name; a
// Linux device path is still written to.
TEST_F(DeviceCommandsRunTest, DevicesWithoutADeviceMakeNoFile) {
  tree_.writeFile("c/a.txt", "a");
  // A plain file takes the place of a printer node, so that what was written to it can be read
  // back below.
  tree_.writeFile("dev/lp0", "");
  const char* lines[] = {"echo hi >PRN",    "echo hi >>lpt1",    "echo hi >C:\\SUB\\Aux.txt",
                         "copy a.txt COM3", "copy a.txt clock$", "ren a.txt LPT9.DAT",
                         "echo hi >prn.log"};
  for (const char* line : lines) {
    RunResult result = cmd(line);
    EXPECT_NE(result.exitCode, 0) << line << ": " << result.output;
    // Also proves that a refused rename to LPT9.DAT leaves a.txt under its old name.
    EXPECT_EQ(tree_.list("c"), std::vector<std::string>{"a.txt"}) << line;
  }
  RunResult written = cmd("echo hi >/dev/lp0");
  EXPECT_EQ(written.exitCode, 0) << written.output;
  EXPECT_EQ(tree_.readFile("dev/lp0"), "hi\r\n");
  std::remove(tree_.path("dev/lp0").c_str());  // the scratch /dev is compared after the test
}

}  // namespace
}  // namespace brv::test
