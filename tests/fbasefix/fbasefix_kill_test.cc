// fbasefix -a killed at random moments and run again: every record is
// still there exactly once, and the base ends up sorted.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>

#include "platform/files.h"
#include "platform/locks.h"
#include "tests/fbasefix/dated_records.h"
#include "tests/fbasefix/fbasefix_tree.h"

namespace brv::testing {
namespace {

// Puts the sort of FILE.DAT and its journal, FILE.DAT.SRJ, through three situations. After a kill,
// the next -a run must leave a complete, sorted base and no journal. A journal cut short is
// removed and the sort goes on, while one locked by another run stops this run from touching the
// data file.
TEST(FbasefixKill, KilledSortsAreCompletedOrUndone) {
  FbasefixTree tree;
  const std::string dataFile = tree.c("BRV/SES/FILE.DAT");
  const std::vector<FileRecord> original = reverseDated(6000);
  const std::vector<std::string> names = namesOf(original);
  std::mt19937 random(20261220);
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
  int rounds = 0;
  // At least 8 rounds run however slow the machine is, and at most 60; in between, the 3 seconds
  // decide.
  while (rounds < 60 && (rounds < 8 || std::chrono::steady_clock::now() < deadline)) {
    tree.writeDataFile(dataFile, original);
    runAndKill(tree.setup(), "fbasefix", {"brvsinit.1", "-a"}, random() % 80000);
    ProgramRun again = tree.fbasefix("-a");
    ASSERT_EQ(again.exitCode, 0) << again.output;
    std::vector<FileRecord> after = tree.readDataFile(dataFile);
    // Both lists are sorted by name, so they differ if a record is lost or doubled, wherever the
    // sort put it.
    ASSERT_EQ(namesOf(after), names) << "round " << rounds;
    for (size_t i = 1; i < after.size(); ++i) {
      ASSERT_LE(yearFirst(after[i - 1].fileDate), yearFirst(after[i].fileDate)) << i;
    }
    // The position is one byte and wraps: record 255 holds 255, record 256 holds 0.
    for (size_t i = 0; i < after.size(); ++i) ASSERT_EQ(after[i].positionByte, i % 256);
    ASSERT_FALSE(exists(dataFile + ".SRJ"));
    ++rounds;
  }
}

TEST(FbasefixKill, AJournalCutShortIsReportedAndRemovedFirst) {
  FbasefixTree tree;
  const std::string dataFile = tree.c("BRV/SES/FILE.DAT");
  tree.writeDataFile(dataFile, reverseDated(20));
  tree.writeFile(dataFile + ".SRJ", "FBSORTJ1 cut short");
  ProgramRun run = tree.fbasefix("-a");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const std::string line =
      "Sort journal of \"C:\\BRV\\SES\\FILE.DAT\" found: it was never completed and is removed; "
      "the data file was not touched.";
  // If the journal line is absent, find gives npos, the largest size_t, and the comparison fails.
  EXPECT_LT(run.output.find(line), run.output.find("Processing FILE DataBase"));
  std::vector<std::string> log = bodyLines(tree.log());
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0], line);
  // The dates run strictly backwards, so record i moves to 19 - i. No i equals 19 - i, hence all
  // 20 change place.
  EXPECT_EQ(log[1], "Sort Summary: 20 record positions changed - File numbers have changed!");
  EXPECT_FALSE(exists(dataFile + ".SRJ"));
}

TEST(FbasefixKill, ADataFileAnotherRunIsSortingIsLeftAlone) {
  FbasefixTree tree;
  const std::string dataFile = tree.c("BRV/SES/FILE.DAT");
  tree.writeDataFile(dataFile, reverseDated(20));
  std::string before = readWholeFile(dataFile);
  tree.writeFile(dataFile + ".SRJ", "FBSORTJ1 being written");
  Handle journal = kNoFile;
  // The journal's text is as incomplete as in the test before; the lock on its first byte is what
  // makes the run leave it alone.
  ASSERT_EQ(openFile(dataFile + ".SRJ", sharedExisting, &journal), rc::ok);
  ASSERT_EQ(lockRegion(journal, 0, 1), rc::ok);  // as the sorting run holds it
  ProgramRun run = tree.fbasefix("-a");
  (void)closeFile(journal);  // a close in a test's cleanup checks nothing
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const std::string line =
      "Data file \"C:\\BRV\\SES\\FILE.DAT\" is being sorted by another run - left alone.";
  EXPECT_NE(run.output.find(line), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("Processing FILE DataBase"), std::string::npos);
  EXPECT_EQ(bodyLines(tree.log()), std::vector<std::string>{line});
  EXPECT_EQ(readWholeFile(dataFile), before);
  EXPECT_TRUE(exists(dataFile + ".SRJ"));
}

}  // namespace
}  // namespace brv::testing
