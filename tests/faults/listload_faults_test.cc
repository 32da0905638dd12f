// LISTLOAD when its writes fail: the file size limit reached in the middle
// of a FileRecord or at a catalogue entry, a data file it may not write, a
// data file whose close fails.
#include <gtest/gtest.h>

#include "tests/faults/earlier_records.h"
#include "tests/faults/failing_calls.h"
#include "tests/faults/fault_runs.h"
#include "tests/listload/listload_fixture.h"

namespace brv::testing {
namespace {

class ListloadFaults : public ListloadTest {
 protected:
  // Takes the limit in bytes from the start of a file, so a case picks the breaking point by
  // arithmetic on record or entry sizes.
  RunResult loadLimited(uint64_t limit, const std::string& listing) {
    // Written by the test process itself, which prlimit does not touch, so the listing is whole
    // however small the limit.
    writeBytes(work + "/LIST.TXT", listing);
    return runLimited(limit, "listload", {"LIST.TXT"}, work, environment());
  }
};

TEST_F(ListloadFaults, RecordCutByTheFileSizeLimitIsNotLeftHalfWritten) {
  writeBytes(ses + "/FILE.DAT", earlierFiles(10));
  RunResult run = loadLimited(10 * FileRecord::kSize + 100,
                              header() + fileLine("A.TXT", 1) + fileLine("B.TXT", 2));
  EXPECT_EQ(run.exitCode, 1) << run.output;
  EXPECT_TRUE(
      contains(run.output, "Error 112 adding \"A.TXT\" to \"C:\\BREVANT\\SES_DIR\\FILE.DAT\""))
      << run.output;
  EXPECT_TRUE(contains(run.output,
                       "Summary: 0 FileNames successfully processed\r\n"
                       "\a2 FileNames could not be written"))
      << run.output;
  EXPECT_EQ(readBytes(ses + "/FILE.DAT"), earlierFiles(10));
}

TEST_F(ListloadFaults, CatalogueEntryBeyondTheLimitStopsTheRun) {
  // Entries take 66 bytes, so entry 40 starts at 40 * 66 = 2640, wholly past the limit of 2000.
  RunResult run =
      loadLimited(2000, header("0", "E") + "PATH[40]: E:\\DEEP\r\n" + fileLine("A.TXT", 1));
  EXPECT_EQ(run.exitCode, 1) << run.output;
  EXPECT_TRUE(
      contains(run.output, "Error 112 writing to \"C:\\BREVANT\\SES_DIR\\CDROM000.CE\"\r\n"))
      << run.output;
  // Unlike a failed record, a failed catalogue entry ends the run before any summary, and A.TXT is
  // not stored.
  EXPECT_FALSE(contains(run.output, "Summary:")) << run.output;
  EXPECT_TRUE(baseZero().empty());
}

// Entry 40 of a catalogue whose entries 0 to 39 exist: the limit cuts it
// after 30 bytes; the file keeps its 40 entries and nothing more.
TEST_F(ListloadFaults, CatalogueEntryCutByTheLimitIsTakenBack) {
  std::string catalogue(40 * 66, ' ');
  writeBytes(ses + "/CDROM000.CE", catalogue);
  RunResult run =
      loadLimited(40 * 66 + 30, header("0", "E") + "PATH[40]: E:\\DEEP\r\n" + fileLine("A.TXT", 1));
  EXPECT_EQ(run.exitCode, 1) << run.output;
  EXPECT_TRUE(
      contains(run.output, "Error 112 writing to \"C:\\BREVANT\\SES_DIR\\CDROM000.CE\"\r\n"))
      << run.output;
  EXPECT_EQ(readBytes(ses + "/CDROM000.CE"), catalogue);
}

TEST_F(ListloadFaults, DataFileItMayNotWriteCountsNothing) {
  writeBytes(ses + "/FILE.DAT", earlierFiles(2));
  writeBytes(work + "/LIST.TXT", header() + fileLine("A.TXT", 1));
  shell("chmod -R a+rwX '" + tree.root() + "' && chmod 0444 '" + ses + "/FILE.DAT'");
  RunResult run = runProgram("listload", {"LIST.TXT"}, work, environment(), 65534);
  EXPECT_EQ(run.exitCode, 1) << run.output;
  EXPECT_TRUE(contains(run.output, "Error opening \"C:\\BREVANT\\SES_DIR\\FILE.DAT\" (rc=5)\r\n"))
      << run.output;
  EXPECT_TRUE(contains(run.output,
                       "Summary: 0 FileNames successfully processed\r\n"
                       "\a1 FileNames could not be written"))
      << run.output;
  EXPECT_EQ(readBytes(ses + "/FILE.DAT"), earlierFiles(2));
}

// A network volume may report the appends' error only at the close: the
// records appended are not counted written, and the run ends with exit
// code 1. A run stopped by a rejected line closes its data file checked too.
TEST_F(ListloadFaults, ADataFileWhoseCloseFailsCountsItsRecordsNotWritten) {
  const struct {
    const char* name;
    std::string tail;
    const char* summary;
  } cases[] = {
      {"to the end", "", "Summary: 0 FileNames successfully processed\r\n\a2 FileNames could not"},
      {"stopped by a rejected line", "#AREA: 1\r\n", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    writeBytes(ses + "/FILE.DAT", earlierFiles(2));
    writeBytes(work + "/LIST.TXT", header() + fileLine("A.TXT", 1) + fileLine("B.TXT", 2) + c.tail);
    std::vector<std::string> env = environment();
    for (const std::string& setting : failingCalls("listload", {"BRV_TEST_FAIL_CLOSE=/FILE.DAT"}))
      env.push_back(setting);
    RunResult run = runCommandLine({programPath("listload"), "LIST.TXT"}, work, env);
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_TRUE(
        contains(run.output, "\a\r\nError 31 writing \"C:\\BREVANT\\SES_DIR\\FILE.DAT\"\r\n"))
        << run.output;
    if (c.summary != nullptr) {
      EXPECT_TRUE(contains(run.output, c.summary)) << run.output;
    } else {
      EXPECT_TRUE(contains(run.output, "Invalid Parm in line")) << run.output;
      EXPECT_FALSE(contains(run.output, "Summary:")) << run.output;
    }
  }
}

}  // namespace
}  // namespace brv::testing
