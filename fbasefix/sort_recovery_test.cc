#include "fbasefix/sort_recovery.h"

#include <cstdio>
#include <cstring>

#include <gtest/gtest.h>

#include "fbasefix/sort_fixture.h"
#include "fbasefix/sort_journal.h"
#include "fbasefix/test_support.h"

namespace brv {
namespace {

using testing::DateOrder;

// A data file, the journal its sort writes, and the file sorted.
struct Interrupted {
  testing::ScratchDir dir;
  std::string dataPath = dir.file("FILE.DAT");
  std::string journalPath = sortJournalPath(dataPath);
  std::string original, sorted;
  SortJournal journal;

  Interrupted() {
    auto records = testing::makeRecords(50, 6, DateOrder::random, 21);
    original = testing::fileBytes(records);
    uint16_t changed = 0;
    sorted = testing::exchangeSortInMemory(records, &changed);
    journal.recordCount = 50;
    for (uint32_t p = 0; p < 50; ++p) {
      JournalEntry entry;
      entry.position = p;
      std::memcpy(entry.before.data(), &original[p * kRecordSize], kRecordSize);
      std::memcpy(entry.after.data(), &sorted[p * kRecordSize], kRecordSize);
      if (entry.before != entry.after) journal.entries.push_back(entry);
    }
    EXPECT_GT(journal.entries.size(), 10u);
    EXPECT_EQ(writeSortJournal(journalPath, journal), rc::ok);
  }

  Recovery recover() {
    Result error = 0;
    Recovery outcome = recoverSortJournal(dataPath, &error);
    EXPECT_EQ(error, rc::ok);
    return outcome;
  }
};

TEST(SortRecovery, NoJournalNothingToDo) {
  testing::ScratchDir dir;
  testing::writeBytes(dir.file("FILE.DAT"), "x");
  Result error = 1;
  EXPECT_EQ(recoverSortJournal(dir.file("FILE.DAT"), &error), Recovery::none);
  EXPECT_EQ(error, rc::ok);
}

TEST(SortRecovery, CompletesASortThatWasKilledAtAnyRecord) {
  Interrupted run;
  // Killed before the first write, part-way (the first k records written),
  // and after the last write but before the journal was removed.
  for (size_t written : {size_t{0}, size_t{1}, run.journal.entries.size() / 2,
                         run.journal.entries.size()}) {
    std::string file = run.original;
    for (size_t k = 0; k < written; ++k) {
      const JournalEntry& entry = run.journal.entries[k];
      std::memcpy(&file[entry.position * kRecordSize], entry.after.data(), kRecordSize);
    }
    testing::writeBytes(run.dataPath, file);
    std::remove(run.journalPath.c_str());
    ASSERT_EQ(writeSortJournal(run.journalPath, run.journal), rc::ok);
    EXPECT_EQ(run.recover(), Recovery::completed) << written;
    EXPECT_TRUE(testing::readBytes(run.dataPath) == run.sorted) << written;
    EXPECT_FALSE(testing::pathExists(run.journalPath));
  }
}

TEST(SortRecovery, AJournalCutShortIsDiscardedAndTheFileLeftAlone) {
  Interrupted run;
  testing::writeBytes(run.dataPath, run.original);
  std::string journal = testing::readBytes(run.journalPath);
  for (size_t keep : {size_t{0}, size_t{10}, journal.size() / 2, journal.size() - 1}) {
    testing::writeBytes(run.journalPath, journal.substr(0, keep));
    EXPECT_EQ(run.recover(), Recovery::discarded) << keep;
    EXPECT_TRUE(testing::readBytes(run.dataPath) == run.original);
    EXPECT_FALSE(testing::pathExists(run.journalPath));
  }
}

TEST(SortRecovery, ARecordChangedOnDiskUndoesTheSort) {
  Interrupted run;
  std::string file = run.original;
  const JournalEntry& first = run.journal.entries[0];
  std::memcpy(&file[first.position * kRecordSize], first.after.data(), kRecordSize);
  const JournalEntry& last = run.journal.entries.back();
  file[last.position * kRecordSize + 60] ^= 0x55;  // the host rewrote this one
  testing::writeBytes(run.dataPath, file);
  EXPECT_EQ(run.recover(), Recovery::undone);
  std::string expected = run.original;
  expected[last.position * kRecordSize + 60] ^= 0x55;
  EXPECT_TRUE(testing::readBytes(run.dataPath) == expected);
  EXPECT_FALSE(testing::pathExists(run.journalPath));
}

TEST(SortRecovery, AnEditOfAMovedRecordIsKeptAndTheSortCompleted) {
  Interrupted run;
  std::string file = run.original;
  const JournalEntry& first = run.journal.entries[0];
  size_t at = first.position * kRecordSize;
  std::memcpy(&file[at], first.after.data(), kRecordSize);
  file[at + 60] ^= 0x55;  // the host edited the description of the record now there
  testing::writeBytes(run.dataPath, file);
  EXPECT_EQ(run.recover(), Recovery::completed);
  std::string expected = run.sorted;
  expected[at + 60] ^= 0x55;
  EXPECT_TRUE(testing::readBytes(run.dataPath) == expected);
}

TEST(SortRecovery, AJournalHeldByARunningSortIsLeftAlone) {
  Interrupted run;
  testing::writeBytes(run.dataPath, run.original);
  std::remove(run.journalPath.c_str());
  Handle held = kNoFile;
  ASSERT_EQ(writeSortJournal(run.journalPath, run.journal, &held), rc::ok);
  EXPECT_EQ(run.recover(), Recovery::inUse);
  EXPECT_TRUE(testing::pathExists(run.journalPath));
  EXPECT_TRUE(testing::readBytes(run.dataPath) == run.original);
  closeFile(held);  // that run was killed: its lock went with it
  EXPECT_EQ(run.recover(), Recovery::completed);
  EXPECT_TRUE(testing::readBytes(run.dataPath) == run.sorted);
}

TEST(SortRecovery, AnUnreadableJournalIsKept) {
  testing::ScratchDir dir;
  std::string dataPath = dir.file("FILE.DAT");
  testing::writeBytes(dataPath, std::string(360, 'x'));
  std::string journalDir = sortJournalPath(dataPath);
  ASSERT_EQ(makeDirectory(journalDir), rc::ok);  // stops root too
  Result error = 0;
  EXPECT_EQ(recoverSortJournal(dataPath, &error), Recovery::failed);
  EXPECT_EQ(error, rc::accessDenied);
  EXPECT_TRUE(testing::pathExists(journalDir));
}

}  // namespace
}  // namespace brv
