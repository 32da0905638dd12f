#include "fbasefix/sort_recovery.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "fbasefix/sort_fixture.h"
#include "fbasefix/sort_journal.h"
#include "platform/file_names.h"
#include "support/console_capture.h"
#include "support/scratch_dir.h"
#include "support/whole_files.h"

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
    uint32_t changed = 0;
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

  // The file as a sort leaves it that wrote its first `written` entries
  // (`cut` bytes of the next one), with its journal written afresh.
  void killedAfter(size_t written, size_t cut = 0) {
    std::string file = original;
    for (size_t k = 0; k < written; ++k) {
      const JournalEntry& entry = journal.entries[k];
      std::memcpy(&file[entry.position * kRecordSize], entry.after.data(), kRecordSize);
    }
    const JournalEntry& next = journal.entries.at(written == journal.entries.size() ? 0 : written);
    if (cut != 0) std::memcpy(&file[next.position * kRecordSize], next.after.data(), cut);
    testing::writeWholeFile(dataPath, file);
    std::remove(journalPath.c_str());
    EXPECT_EQ(writeSortJournal(journalPath, journal), rc::ok);
  }

  Recovery recover() {
    Result error = rc::ok;
    Recovery outcome = recoverSortJournal(dataPath, &error);
    EXPECT_EQ(error, rc::ok);
    return outcome;
  }
};

TEST(SortRecovery, NoJournalNothingToDo) {
  testing::ScratchDir dir;
  testing::writeWholeFile(dir.file("FILE.DAT"), "x");
  Result error{1};
  EXPECT_EQ(recoverSortJournal(dir.file("FILE.DAT"), &error), Recovery::none);
  EXPECT_EQ(error, rc::ok);
}

TEST(SortRecovery, CompletesASortThatWasKilledAtAnyRecord) {
  Interrupted run;
  // Killed before the first write, part-way (the first k records written),
  // and after the last write but before the journal was removed.
  for (size_t written :
       {size_t{0}, size_t{1}, run.journal.entries.size() / 2, run.journal.entries.size()}) {
    run.killedAfter(written);
    EXPECT_EQ(run.recover(), Recovery::completed) << written;
    EXPECT_TRUE(testing::readWholeFile(run.dataPath) == run.sorted) << written;
    EXPECT_FALSE(testing::pathExists(run.journalPath));
  }
}

TEST(SortRecovery, ARecordWhoseWriteWasCutOffInsideItIsCompleted) {
  // Killed inside the write of one record, at every byte: the record holds
  // the start of its new image on the rest of the old one.
  Interrupted run;
  for (size_t cut = 1; cut < kRecordSize; ++cut) {
    run.killedAfter(run.journal.entries.size() / 2, cut);
    EXPECT_EQ(run.recover(), Recovery::completed) << cut;
    EXPECT_TRUE(testing::readWholeFile(run.dataPath) == run.sorted) << cut;
  }
}

TEST(SortRecovery, AJournalCutShortIsDiscardedAndTheFileLeftAlone) {
  Interrupted run;
  testing::writeWholeFile(run.dataPath, run.original);
  std::string journal = testing::readWholeFile(run.journalPath);
  for (size_t keep : {size_t{0}, size_t{10}, journal.size() / 2, journal.size() - 1}) {
    testing::writeWholeFile(run.journalPath, journal.substr(0, keep));
    EXPECT_EQ(run.recover(), Recovery::discarded) << keep;
    EXPECT_TRUE(testing::readWholeFile(run.dataPath) == run.original);
    EXPECT_FALSE(testing::pathExists(run.journalPath));
  }
}

// The host's edits after a kill: the description of a record (offset 60),
// or its file name (offset 5), which makes it another record.
enum class Where {
  moved,     // a record the sort had already moved
  notMoved,  // a record still where it was, its new place not yet written
  oldCopy,   // the old copy of a record already moved, not yet overwritten
};
struct HostEdit {
  Where where;
  size_t nth;  // which of those
  size_t offset;
};

// A sort killed after every other journal entry was written, whose records
// the host then edited.
struct EditedAfterKill {
  Interrupted run;
  std::string file = run.original;
  std::vector<size_t> moved, notMoved, oldCopies;  // journal entries

  EditedAfterKill() {
    const std::vector<JournalEntry>& entries = run.journal.entries;
    for (size_t k = 0; k < entries.size(); k += 2) {
      std::memcpy(&file[entries[k].position * kRecordSize], entries[k].after.data(), kRecordSize);
      moved.push_back(k);
    }
    for (size_t k = 1; k < entries.size(); k += 2) {
      bool arrived = false;
      for (size_t j = 0; j < entries.size(); j += 2) {
        arrived |= std::memcmp(entries[j].after.data() + 1, entries[k].before.data() + 1,
                               kRecordSize - 1) == 0;
      }
      (arrived ? oldCopies : notMoved).push_back(k);
    }
    EXPECT_FALSE(oldCopies.empty());
    EXPECT_FALSE(notMoved.empty());
  }

  // Applies the edit; returns the offset of the record it changed.
  size_t edit(const HostEdit& change) {
    const std::vector<size_t>& from = change.where == Where::moved      ? moved
                                      : change.where == Where::notMoved ? notMoved
                                                                        : oldCopies;
    size_t at = run.journal.entries[from.at(change.nth)].position * kRecordSize;
    file[at + change.offset] ^= 0x55;
    return at;
  }
};

// The record bodies of a file (all but the position byte), sorted: the same
// for two files that hold the same records.
std::vector<std::string> recordBodies(const std::string& file) {
  std::vector<std::string> bodies;
  for (size_t at = 0; at + kRecordSize <= file.size(); at += kRecordSize) {
    bodies.push_back(file.substr(at + 1, kRecordSize - 1));
  }
  std::sort(bodies.begin(), bodies.end());
  return bodies;
}

// Where the record whose body is `body` stands in `file`.
size_t placeOf(const std::string& file, const std::string& body) {
  for (size_t at = 0; at + kRecordSize <= file.size(); at += kRecordSize) {
    if (file.compare(at + 1, kRecordSize - 1, body) == 0) return at;
  }
  return std::string::npos;
}

TEST(SortRecovery, EditsAfterAKillGoWithTheirRecordsAndTheSortIsCompleted) {
  // Each record goes to its place in the sort with its newest bytes, whether
  // the host edited it before or after the sort moved it; no record is lost
  // or left twice.
  const std::vector<std::vector<HostEdit>> cases = {
      {{Where::notMoved, 0, 60}},
      {{Where::moved, 0, 60}},
      {{Where::oldCopy, 0, 60}},
      {{Where::moved, 1, 60}, {Where::notMoved, 1, 60}, {Where::oldCopy, 1, 100}},
  };
  for (size_t c = 0; c < cases.size(); ++c) {
    EditedAfterKill kill;
    std::string expected = kill.run.sorted;
    for (const HostEdit& change : cases[c]) {
      std::string before = kill.file;
      size_t at = kill.edit(change);
      // The edited record's place once sorted, found by its old bytes.
      size_t place = placeOf(kill.run.sorted, before.substr(at + 1, kRecordSize - 1));
      ASSERT_NE(place, std::string::npos);
      expected.replace(place + 1, kRecordSize - 1, kill.file, at + 1, kRecordSize - 1);
    }
    testing::writeWholeFile(kill.run.dataPath, kill.file);
    EXPECT_EQ(kill.run.recover(), Recovery::completed) << c;
    EXPECT_TRUE(testing::readWholeFile(kill.run.dataPath) == expected) << c;
    EXPECT_FALSE(testing::pathExists(kill.run.journalPath));
  }
}

TEST(SortRecovery, ARecordUnderAnotherNameIsLeftAndItsCycleUndone) {
  // The file name of a record not moved yet changed: it is another record.
  // Its place is not overwritten, the records moving with it go back, and
  // every other record is where the sort puts it or where it was.
  EditedAfterKill kill;
  size_t at = kill.edit({Where::notMoved, 0, 5});
  std::string hostRecord = kill.file.substr(at, kRecordSize);
  std::string expectedRecords = kill.run.original;
  expectedRecords.replace(at, kRecordSize, hostRecord);
  testing::writeWholeFile(kill.run.dataPath, kill.file);
  EXPECT_EQ(kill.run.recover(), Recovery::undone);
  std::string result = testing::readWholeFile(kill.run.dataPath);
  ASSERT_EQ(result.size(), kill.run.original.size());
  EXPECT_EQ(result.substr(at, kRecordSize), hostRecord);
  EXPECT_TRUE(recordBodies(result) == recordBodies(expectedRecords));
  size_t sortedPlaces = 0;
  for (size_t p = 0; p < result.size(); p += kRecordSize) {
    std::string record = result.substr(p, kRecordSize);
    bool asSorted = record == kill.run.sorted.substr(p, kRecordSize);
    sortedPlaces += asSorted && record != kill.run.original.substr(p, kRecordSize);
    EXPECT_TRUE(p == at || asSorted || record == kill.run.original.substr(p, kRecordSize)) << p;
  }
  EXPECT_GT(sortedPlaces, 0u);  // the cycles without it were completed
  EXPECT_FALSE(testing::pathExists(kill.run.journalPath));
}

TEST(SortRecovery, AJournalHeldByARunningSortIsLeftAlone) {
  Interrupted run;
  testing::writeWholeFile(run.dataPath, run.original);
  std::remove(run.journalPath.c_str());
  HeldJournal held;
  ASSERT_EQ(writeSortJournal(run.journalPath, run.journal, &held), rc::ok);
  EXPECT_EQ(run.recover(), Recovery::inUse);
  EXPECT_TRUE(testing::pathExists(run.journalPath));
  EXPECT_TRUE(testing::readWholeFile(run.dataPath) == run.original);
  held.handle = OwnedFile();  // that run was killed: its lock went with it
  EXPECT_EQ(run.recover(), Recovery::completed);
  EXPECT_TRUE(testing::readWholeFile(run.dataPath) == run.sorted);
}

TEST(SortRecovery, AnUnreadableJournalIsKept) {
  testing::ScratchDir dir;
  std::string dataPath = dir.file("FILE.DAT");
  testing::writeWholeFile(dataPath, std::string(360, 'x'));
  std::string journalDir = sortJournalPath(dataPath);
  ASSERT_EQ(makeDirectory(journalDir), rc::ok);  // stops root too
  Result error = rc::ok;
  EXPECT_EQ(recoverSortJournal(dataPath, &error), Recovery::failed);
  EXPECT_EQ(error, rc::accessDenied);
  EXPECT_TRUE(testing::pathExists(journalDir));
}

}  // namespace
}  // namespace brv
