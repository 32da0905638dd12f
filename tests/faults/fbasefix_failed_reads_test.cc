// FBASEFIX when a CD-ROM catalogue entry cannot be read (a fault library
// preloaded into the run): the entry is never taken as an empty one, which
// would look for the file in no directory and mark its record deleted. The
// failure is reported, the record left alone, the run ends with exit code 1.
#include <gtest/gtest.h>

#include "hostdata/catalogue_entry.h"
#include "support/program_run.h"
#include "tests/faults/failing_calls.h"
#include "tests/fbasefix/fbasefix_tree.h"

namespace brv::testing {
namespace {

TEST(FbasefixFailedReads, ACatalogueEntryNotReadLeavesTheRecordAlone) {
  FbasefixTree tree;
  CatalogueEntry entry;
  entry.directory = "E:\\CDDIR";
  uint8_t bytes[CatalogueEntry::kSize];
  encode(entry, bytes);
  tree.writeFile(tree.c("BRV/SES/CDROM000.AE"), std::string(bytes, bytes + sizeof bytes));
  tree.writeFile(tree.path("e", "CDDIR/ONDISC.TXT"), "on the disc");
  FileRecord record = FbasefixTree::record("ONDISC.TXT", 'A');
  record.cdromDrive = 'E';
  tree.writeDataFile(tree.c("BRV/SES/FILE.DAT"), {record});
  const std::string before = readWholeFile(tree.c("BRV/SES/FILE.DAT"));
  ProgramSetup setup = tree.setup();
  std::vector<std::string> env = setup.environment;
  std::vector<std::string> faults =
      brv::test::failingCalls("fbasefix", {"BRV_TEST_FAIL_READS=/CDROM000.AE"});
  env.insert(env.end(), faults.begin(), faults.end());
  RunResult run = runCaptured({binDirectory() + "/fbasefix", "brvsinit.1", "-c"}, setup.directory,
                              environmentWith(env));
  EXPECT_EQ(run.exitCode, 1) << run.output;
  EXPECT_NE(run.output.find("Error 31 reading \"C:\\BRV\\SES\\CDROM000.AE\"\r\n"),
            std::string::npos)
      << run.output;
  EXPECT_EQ(readWholeFile(tree.c("BRV/SES/FILE.DAT")), before);
  // Read as it is, the same run finds the file on the disc.
  RunResult plain = tree.fbasefix("-c");
  EXPECT_EQ(plain.exitCode, 0) << plain.output;
  EXPECT_EQ(tree.readDataFile(tree.c("BRV/SES/FILE.DAT"))[0].deleted, 0);
}

}  // namespace
}  // namespace brv::testing
