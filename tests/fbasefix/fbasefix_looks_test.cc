// The record checks look at each file's directory entry once, as a
// directory search does: for option c that look is the existence test, so
// a regular file that cannot be opened is there; a link is taken only
// when it leads to a regular file.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "support/unprivileged_run.h"
#include "tests/fbasefix/fbasefix_tree.h"

namespace brv::testing {
namespace {

FileRecord sized(const std::string& name, uint32_t size) {
  FileRecord r = FbasefixTree::record(name, 'A');
  r.fileSize = size;
  return r;
}

TEST(FbasefixLooks, AFileNobodyMayReadIsThereWithItsSizeAndDate) {
  FbasefixTree tree;
  tree.writeFile(tree.c("FILES/A/SECRET.TXT"), "12345", "07/04/1996 08:30");
  tree.writeFile(tree.c("FILES/A/PLAIN.TXT"), "123");
  ASSERT_EQ(symlink(tree.c("FILES/A/PLAIN.TXT").c_str(), tree.c("FILES/A/LINKED.TXT").c_str()), 0);
  ASSERT_EQ(symlink(tree.c("FILES/A/NOWHERE").c_str(), tree.c("FILES/A/DANGLING.TXT").c_str()), 0);
  const std::string dataFile = tree.c("BRV/SES/FILE.DAT");
  tree.writeDataFile(dataFile, {sized("SECRET.TXT", 5), sized("LINKED.TXT", 3),
                                sized("DANGLING.TXT", 0), sized("plain.txt", 1)});
  // The unprivileged run may enter and write everything but the one file.
  ASSERT_EQ(std::system(("chmod -R a+rwX '" + tree.root() + "'").c_str()), 0);
  ASSERT_EQ(chmod(tree.c("FILES/A/SECRET.TXT").c_str(), 0), 0);
  ProgramSetup setup = tree.setup();
  std::vector<std::string> command = unprivilegedCommand("fbasefix");
  command.insert(command.end(), {"brvsinit.1", "-cst"});
  RunResult run = runCaptured(command, setup.directory, environmentWith(setup.environment));
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(bodyLines(tree.log()),
            (std::vector<std::string>{
                "C:\\FILES\\A\\SECRET.TXT date discrepancy (disk: 07/04/1996, recorded: "
                "06/15/1995)",
                "C:\\FILES\\A\\DANGLING.TXT does not exist",
                "C:\\FILES\\A\\DANGLING.TXT exists, deleted flag=TRUE",
                "C:\\FILES\\A\\plain.txt size discrepancy (disk: 3, recorded: 1)"}));
  std::vector<FileRecord> after = tree.readDataFile(dataFile);
  EXPECT_EQ(after[0].deleted, 0);
  EXPECT_EQ(after[0].fileTime, "08:30");
  EXPECT_EQ(after[1].deleted, 0);
  EXPECT_EQ(after[2].deleted, 1);
  EXPECT_EQ(after[3].fileSize, 3u);
}

}  // namespace
}  // namespace brv::testing
