// The date sort of a whole run: data files past the 32000 records the
// host's tables held, and sorts that cannot start because another program
// holds the records locked. Such a sort leaves its file as it was, says so
// in the log, and the run goes on to end with exit code 1.
#include <gtest/gtest.h>

#include "platform/files.h"
#include "platform/locks.h"
#include "tests/fbasefix/dated_records.h"
#include "tests/fbasefix/fbasefix_tree.h"

namespace brv::testing {
namespace {

// `count` records, every one of another date, newest first.
std::vector<FileRecord> distinctDatesNewestFirst(int count) {
  std::vector<FileRecord> records;
  for (int i = 0; i < count; ++i) {
    FileRecord r = FbasefixTree::record("F" + std::to_string(i) + ".TXT", 'A');
    int day = count - i;
    char date[48];
    // 28-day months of 12-month years: ordered as the day, all valid.
    std::snprintf(date, sizeof date, "%02d/%02d/%04d", day / 28 % 12 + 1, day % 28 + 1,
                  1950 + day / 336);
    r.fileDate = date;
    records.push_back(r);
  }
  return records;
}

TEST(FbasefixSort, MoreThan32000RecordsAreSortedAndCountedInFull) {
  FbasefixTree tree;
  const std::string dataFile = tree.c("BRV/SES/FILE.DAT");
  const int n = 40001;
  tree.writeDataFile(dataFile, distinctDatesNewestFirst(n));
  ProgramRun run = tree.fbasefix("-a");
  ASSERT_EQ(run.exitCode, 0) << run.output.substr(0, 2000);
  // Each exchange of the reversed file swaps a pair; only the middle record
  // keeps its place.
  EXPECT_EQ(bodyLines(tree.log()),
            std::vector<std::string>{
                "Sort Summary: 40000 record positions changed - File numbers have changed!"});
  EXPECT_NE(run.output.find("Sorting...\r\n40000      \r39999      \r"), std::string::npos);
  EXPECT_NE(run.output.find(" 40000 record pairs swapped -- File numbers (#nnnn) have changed!"),
            std::string::npos);
  std::vector<FileRecord> after = tree.readDataFile(dataFile);
  ASSERT_EQ(after.size(), static_cast<size_t>(n));
  for (int p = 0; p < n; ++p) {
    EXPECT_EQ(after[p].fileName, "F" + std::to_string(n - 1 - p) + ".TXT") << p;
    EXPECT_EQ(after[p].positionByte, static_cast<uint8_t>(p)) << p;
    if (::testing::Test::HasFailure()) break;
  }
  EXPECT_FALSE(exists(dataFile + ".SRJ"));
}

FileBaseRecord extendedBase(const std::string& dataFilePath) {
  FileBaseRecord record;
  record.active = 1;
  record.dataFilePath = dataFilePath;
  return record;
}

TEST(FbasefixSort, RecordsLockedPastTheWaitAreLeftUnsortedAndTheRunGoesOn) {
  FbasefixTree tree;
  const std::string locked = tree.c("BRV/SES/FILE.DAT"), other = tree.c("BRV/SES/EXT.DAT");
  tree.writeDataFile(locked, reverseDated(50));
  tree.writeDataFile(other, reverseDated(20));
  tree.writeFileBases({extendedBase("C:\\BRV\\SES\\EXT.DAT")});
  const std::string before = readWholeFile(locked);
  // Another program holds a record of the file past the suite's wait: the
  // sort cannot read it.
  Handle holder = kNoFile;
  ASSERT_EQ(openFile(locked, sharedExisting, &holder), rc::ok);
  ASSERT_EQ(lockRegion(holder, 10 * FileRecord::kSize, FileRecord::kSize), rc::ok);
  ProgramRun run = tree.fbasefix("-a");
  (void)closeFile(holder);  // a close in a test's cleanup checks nothing
  EXPECT_EQ(run.exitCode, 1) << run.output;
  const std::string line =
      "Sort Summary: Database not sorted - Error 33 reading its records, nothing changed!";
  EXPECT_NE(run.output.find(" " + line + "\r\n"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("already in sorted order"), std::string::npos) << run.output;
  std::vector<std::string> logged = bodyLines(tree.log());
  ASSERT_EQ(logged.size(), 2u);
  EXPECT_EQ(logged[0], line);
  EXPECT_EQ(logged[1].rfind("Sort Summary: ", 0), 0u);
  EXPECT_NE(logged[1].find("record positions changed"), std::string::npos);
  EXPECT_EQ(readWholeFile(locked), before);
  EXPECT_FALSE(exists(locked + ".SRJ"));
  // The next run, with the records free, sorts the file.
  ProgramRun again = tree.fbasefix("-a");
  EXPECT_EQ(again.exitCode, 0) << again.output;
  EXPECT_NE(readWholeFile(locked), before);
}

}  // namespace
}  // namespace brv::testing
