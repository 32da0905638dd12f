// Drives with symbolic links, and runs ended by a signal: every run ends by
// itself, stays within its drive and leaves no tree file behind.
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "tests/diskscan/diskscan_fixture.h"

namespace brv::testing {
namespace {

// These tests build a small tree under `drive`, run DISKSCAN on it through `scan`, and judge the
// run by its exit code, its output and the files it leaves. The link test compares the whole
// F.DIR, so an entry reached through a left-out link would show up as an extra line. The signal
// test puts a shell script in place of the command interpreter and checks that neither the tree
// file nor the script's process outlives the run.
bool contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST_F(DiskscanTest, LinksToParentsAndOffTheDriveAreNamedAndLeftOut) {
  writeBytes(drive + "/README.TXT", "readme");
  makeDirectories(drive + "/A/B");
  writeBytes(drive + "/A/REAL.TXT", "real");
  // Link targets resolve from the directory that holds the link: UP leads from A to the drive's
  // root, and so does TOP from A/B. Following either would walk the same tree again.
  ASSERT_EQ(symlink("..", (drive + "/A/UP").c_str()), 0);
  ASSERT_EQ(symlink("../..", (drive + "/A/B/TOP").c_str()), 0);
  // This link stays on the drive, so it is listed under its own name with the size of its target,
  // 4 bytes.
  ASSERT_EQ(symlink("A/REAL.TXT", (drive + "/INSIDE.TXT").c_str()), 0);
  writeBytes(tree.path("secret.txt"), "not on the drive");
  ASSERT_EQ(symlink(tree.path("secret.txt").c_str(), (drive + "/OUT.TXT").c_str()), 0);
  ASSERT_EQ(symlink("../../secret.txt", (drive + "/A/OUT2.TXT").c_str()), 0);

  RunResult run = scan({"F"});
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(readBytes(work + "/F.DIR"), std::string(kHeader) +
                                            "PATH[0]: F:\\  \r\n"
                                            "INSIDE.TXT           4\r\n"
                                            "README.TXT           6\r\n"
                                            "PATH[1]: F:\\A  \r\n"
                                            "REAL.TXT             4\r\n"
                                            "PATH[2]: F:\\A\\B  \r\n");
  for (const char* warning :
       {"Warning: \"UP\" in F:\\A is a link to a directory; not followed\r\n",
        "Warning: \"TOP\" in F:\\A\\B is a link to a directory; not followed\r\n",
        "Warning: \"OUT.TXT\" in F:\\ is a link that leads off drive F:; not "
        "listed\r\n",
        "Warning: \"OUT2.TXT\" in F:\\A is a link that leads off drive F:; not "
        "listed\r\n"})
    EXPECT_TRUE(contains(run.output, warning)) << warning << run.output;
  EXPECT_TRUE(contains(run.output, "* * * Summary: 3 files found\r\n"));
  EXPECT_TRUE(leftovers().empty());
}

// The tree command is a stand-in that stops DISKSCAN with the signal while
// it is still running: DISKSCAN ends it, removes its tree file, and ends
// with the signal.
TEST_F(DiskscanTest, AStopSignalEndsTheTreeCommandAndRemovesTheTreeFile) {
  for (int stop : {SIGINT, SIGTERM, SIGHUP}) {
    std::string pidFile = tree.path("tree-pid");
    std::string script = tree.path("stopping-cmd");
    // `${2#*>}` cuts the second argument up to its first `>`, which leaves the tree file's name,
    // so that file exists before the signal is sent. `exec` keeps the process number, so the one
    // written by `$$` is also that of the sleep.
    writeBytes(script,
               "#!/bin/sh\necho 'Path: \\X' > \"${2#*>}\"\n"
               "echo $$ > '" +
                   pidFile +
                   "'\n"
                   "kill -" +
                   std::to_string(stop) +
                   " $PPID\n"
                   "exec sleep 600 >/dev/null 2>&1\n");
    chmodExecutable(script);
    RunResult run = scan({"F"}, {"COMSPEC=" + script});
    // A run ended by a signal counts as 128 plus its number: 130 for SIGINT, 143 for SIGTERM, 129
    // for SIGHUP.
    EXPECT_EQ(run.exitCode, 128 + stop) << run.output;
    EXPECT_TRUE(leftovers().empty()) << stop;
    pid_t child = std::stoi(readBytes(pidFile));
    // Signal 0 delivers nothing and only asks whether the process exists. An ended child that
    // nobody has waited for still exists, so ESRCH also shows that it was reaped.
    bool gone = kill(child, 0) != 0 && errno == ESRCH;
    EXPECT_TRUE(gone) << "the tree command still runs after signal " << stop;
    if (!gone) kill(child, SIGKILL);
  }
}

}  // namespace
}  // namespace brv::testing
