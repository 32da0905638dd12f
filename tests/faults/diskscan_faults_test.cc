// DISKSCAN when its writes fail: a listing that outgrows the file size
// limit, a current directory it may not write.
#include <gtest/gtest.h>

#include "tests/diskscan/diskscan_fixture.h"
#include "tests/faults/fault_runs.h"

namespace brv::testing {
namespace {

class DiskscanFaults : public DiskscanTest {};

TEST_F(DiskscanFaults, ListingBeyondTheFileSizeLimitIsAnError) {
  for (int i = 0; i < 60; ++i) writeBytes(drive + "/FILE" + std::to_string(i) + ".TXT", "x");
  RunResult run = runLimited(1024, "diskscan", {"F"}, work, {"BRV_DRIVE_F=" + drive});
  EXPECT_EQ(run.exitCode, 1) << run.output;
  EXPECT_TRUE(contains(run.output, "Error 112 writing to output file\r\n")) << run.output;
  EXPECT_FALSE(contains(run.output, "Summary")) << run.output;
  EXPECT_TRUE(leftovers().empty());  // the tree output goes on every exit
}

TEST_F(DiskscanFaults, CurrentDirectoryItMayNotWriteIsAnError) {
  writeBytes(drive + "/A.TXT", "x");
  shell("chmod -R a+rX '" + tree.root() + "' && chmod 0555 '" + work + "'");
  RunResult run = runProgram("diskscan", {"F"}, work, {"BRV_DRIVE_F=" + drive}, 65534);
  EXPECT_EQ(run.exitCode, 1) << run.output;
  EXPECT_TRUE(contains(run.output, "opening tmpfile \"$")) << run.output;
  EXPECT_FALSE(pathExists(work + "/F.DIR"));
}

}  // namespace
}  // namespace brv::testing
