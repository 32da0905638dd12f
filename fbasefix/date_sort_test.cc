/*
 * Runs dateSort on scratch files and compares the resulting bytes, the count of changed positions
 * and the console text with a reference that really carries out the exchanges. Both sides go
 * through runSort with the same input bytes, so the sort passed in is the only difference. Small
 * shapes use the reference that works on the file. Large ones use an in-memory reference, which
 * gives no console text, so the expected progress lines are spelled out there.
 */
#include "fbasefix/date_sort.h"

#include <gtest/gtest.h>

#include "fbasefix/exchange_sort_on_file.h"
#include "fbasefix/sort_fixture.h"
#include "fbasefix/sort_journal.h"
#include "support/console_capture.h"
#include "support/scratch_dir.h"
#include "support/whole_files.h"

namespace brv {
namespace {

using testing::DateOrder;

// What one run leaves behind to compare: the file's final bytes, the text it printed and the
// changed count its sort returned.
struct SortRun {
  std::string file;
  std::string console;
  uint32_t changed = 0;
};

// `Sort` is any callable that takes the open handle and the path and returns the number of changed
// positions.
template <typename Sort>
SortRun runSort(const testing::ScratchDir& dir, const std::string& name, const std::string& bytes,
                Sort sort) {
  std::string path = dir.file(name);
  testing::writeWholeFile(path, bytes);
  SortRun run;
  {
    // The capture lasts only for this block, so its text is copied out before the block ends. The
    // data file is closed by then as well, ahead of being read back.
    testing::ConsoleCapture console;
    Handle data = kNoFile;
    EXPECT_EQ(openFile(path, sharedExisting, &data), rc::ok);
    run.changed = sort(data, path);
    (void)closeFile(data);  // a close in a test's cleanup checks nothing
    run.console = console.text();
  }
  run.file = testing::readWholeFile(path);
  // For dateSort this shows that a completed sort took its journal away.
  EXPECT_FALSE(testing::pathExists(sortJournalPath(path)));
  return run;
}

// Requiring the kind `sorted` makes an abandoned or failed sort fail the test even if its count
// happens to agree.
uint32_t fastSort(Handle data, const std::string& path) {
  SortResult result = dateSort(data, path);
  EXPECT_EQ(result.kind, SortResult::Kind::sorted);
  return result.changed;
}

// The path goes unused and is there only so that the signature fits runSort.
uint32_t oracleSort(Handle data, const std::string&) {
  uint32_t changed = 0;
  EXPECT_EQ(exchangeSortOnFile(data, &changed), rc::ok);
  return changed;
}

void expectSameAsOracle(const std::string& bytes, const std::string& label) {
  testing::ScratchDir dir;
  SortRun fast = runSort(dir, "FAST.DAT", bytes, fastSort);
  SortRun oracle = runSort(dir, "ORACLE.DAT", bytes, oracleSort);
  EXPECT_EQ(fast.changed, oracle.changed) << label;
  EXPECT_EQ(fast.console, oracle.console) << label;
  // Comparing inside EXPECT_TRUE keeps a mismatch from printing two whole binary files, as
  // EXPECT_EQ would.
  EXPECT_TRUE(fast.file == oracle.file) << label;
}

TEST(DateSort, MatchesTheExchangeProcedureOnTheFile) {
  const struct {
    uint32_t n, distinct;
    // Sizes 0 and 1 take dateSort's early return, which prints nothing. Shapes with far fewer
    // dates than records, such as 300 records with 5 dates, test the order of equal keys.
    DateOrder order;
  } shapes[] = {{0, 1, DateOrder::random},       {1, 1, DateOrder::random},
                {2, 2, DateOrder::descending},   {2, 2, DateOrder::ascending},
                {3, 3, DateOrder::random},       {40, 2, DateOrder::random},
                {300, 5, DateOrder::random},     {300, 300, DateOrder::descending},
                {500, 50, DateOrder::ascending}, {3000, 40, DateOrder::random},
                {2000, 2000, DateOrder::random}};
  uint32_t seed = 1;
  for (const auto& shape : shapes) {
    auto records = testing::makeRecords(shape.n, shape.distinct, shape.order, seed++);
    expectSameAsOracle(testing::fileBytes(records),
                       std::to_string(shape.n) + " records, seed " + std::to_string(seed));
  }
}

TEST(DateSort, PartialRecordAtTheEndIsLeftAlone) {
  auto records = testing::makeRecords(30, 4, DateOrder::descending, 7);
  // 30 records of 180 bytes and "tail" make 5404 bytes, so the four extra bytes must still stand
  // at the end after the sort.
  expectSameAsOracle(testing::fileBytes(records) + "tail", "partial record");
}

TEST(DateSort, FiveFiveThree) {
  auto records = testing::makeRecords(3, 1, DateOrder::random, 3);
  auto setDate = [](RecordImage& image, const char* date) {
    // Eleven bytes are the ten characters of the date and its NUL, filling bytes 31 to 41 of the
    // record.
    std::copy(date, date + 11, image.begin() + 31);
  };
  setDate(records[0], "05/05/1990");
  setDate(records[1], "05/05/1990");
  setDate(records[2], "03/03/1990");
  testing::ScratchDir dir;
  SortRun fast = runSort(dir, "FILE.DAT", testing::fileBytes(records), fastSort);
  // Position 0 meets an equal date at position 1 and is not exchanged, then meets the older one at
  // position 2 and is. The middle record stays, so two positions change.
  EXPECT_EQ(fast.changed, 2u);
  ASSERT_EQ(fast.file.size(), 540u);
  RecordImage third = records[2], second = records[1], first = records[0];
  // Byte 0 of a record holds its position counted from 0, so the expected images are numbered anew
  // in their sorted order.
  third[0] = 0, second[0] = 1, first[0] = 2;
  EXPECT_TRUE(fast.file == testing::fileBytes({third, second, first}));
}

// Files too large for the procedure on the file: the same procedure on
// in-memory tables is the reference there, past the 32000 records the
// host's 16-bit tables held.
void expectSameAsInMemoryProcedure(const std::vector<RecordImage>& records,
                                   const std::string& label) {
  uint32_t expectedChanged = 0;
  std::string expected = testing::exchangeSortInMemory(records, &expectedChanged);
  testing::ScratchDir dir;
  SortRun fast = runSort(dir, "FILE.DAT", testing::fileBytes(records), fastSort);
  EXPECT_EQ(fast.changed, expectedChanged) << label;
  EXPECT_TRUE(fast.file == expected) << label;
  // The countdown runs from n - 1 to 1, as the procedure's outer steps.
  std::string n = std::to_string(records.size());
  // Finding the text at index 0 means the output must begin with it; for 32000 records the first
  // number is 31999.
  EXPECT_EQ(fast.console.find("\r\nBuilding Sort Tables...\r\nSorting...\r\n" +
                              std::to_string(records.size() - 1) + "      \r"),
            0u)
      << label << " " << n;
  EXPECT_NE(fast.console.find("\r1      \r\r\n"), std::string::npos) << label;
}

TEST(DateSort, LargeFilesMatchTheInMemoryProcedure) {
  expectSameAsInMemoryProcedure(testing::makeRecords(32000, 500, DateOrder::random, 99),
                                "32000 random");
  // One record past 32000. The files of 100000 records below also need positions that do not fit
  // in 16 bits.
  expectSameAsInMemoryProcedure(testing::makeRecords(32001, 500, DateOrder::descending, 5),
                                "32001 descending");
  expectSameAsInMemoryProcedure(testing::makeRecords(100000, 20000, DateOrder::random, 17),
                                "100000 random");
  // About sqrt(n) dates in turn: the replay's worst case.
  expectSameAsInMemoryProcedure(testing::makeRoundRobinRecords(100000, 316), "100000 round robin");
}

}  // namespace
}  // namespace brv
