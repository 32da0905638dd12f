/*
 * Checks that a layout's journal comes out the same by both routes: written in pieces through a
 * journal file, and built in memory and then encoded. The entries are also held against a sort
 * that moves the records themselves, so the two routes cannot agree on the same wrong order.
 * Another test covers a journal file that is never finished.
 */
#include "fbasefix/sorted_layout.h"

#include <gtest/gtest.h>

#include <cstring>

#include "fbasefix/journal_entries.h"
#include "fbasefix/sort_fixture.h"
#include "hostdata/coding.h"
#include "support/scratch_dir.h"
#include "support/whole_files.h"

namespace brv {
namespace {

using testing::DateOrder;

// Records of which some are copies of others (the same bytes, position
// byte aside), so that the journal also holds images of their own.
std::vector<RecordImage> withCopies(uint32_t count, uint32_t seed) {
  std::vector<RecordImage> records = testing::makeRecords(count, 7, DateOrder::random, seed);
  // Record 3 becomes a copy of 0, 8 of 5, 13 of 10; a source is never itself a target.
  for (uint32_t i = 3; i < count; i += 5) {
    uint8_t position = records[i][0];
    records[i] = records[i - 3];
    // Odd seeds keep the target's own position byte; even seeds take the source's, which makes the
    // two records equal in every byte.
    records[i][0] = seed % 2 ? position : records[i - 3][0];
  }
  return records;
}

TEST(SortedLayout, JournalWrittenInPiecesIsTheJournalOfTheSortInMemory) {
  uint32_t imagesOfTheirOwn = 0;
  for (uint32_t seed = 1; seed <= 6; ++seed) {
    // From 497 to 982 records, so the position byte wraps: a record moved to position 300 gets 44.
    std::vector<RecordImage> records = withCopies(400 + seed * 97, seed);
    std::vector<uint16_t> keys;
    for (const RecordImage& image : records) keys.push_back(recordSortKey(image));
    SortPlan plan = replayExchanges(keys);
    SortedLayout layout(records, plan);
    SortJournal journal = layout.journal();
    ASSERT_EQ(journal.entries.size(), layout.entryCount());
    uint32_t changed = 0;
    std::string sorted = testing::exchangeSortInMemory(records, &changed);
    for (const JournalEntry& entry : journal.entries) {
      ASSERT_EQ(std::memcmp(entry.after.data(), &sorted[entry.position * kRecordSize], kRecordSize),
                0);
    }
    testing::ScratchDir dir;
    std::string path = dir.file("FILE.DAT.SRJ");
    {
      JournalFile file;
      ASSERT_EQ(file.create(path), rc::ok);
      layout.writeJournalEntries(&file);
      ASSERT_EQ(file.finish(nullptr), rc::ok);
    }
    std::vector<uint8_t> whole = encodeJournalEntries(journal);
    EXPECT_TRUE(testing::readWholeFile(path) == std::string(whole.begin(), whole.end())) << seed;
    imagesOfTheirOwn += getU32(&whole[16]);
  }
  EXPECT_GT(imagesOfTheirOwn, 0u);  // the copies gave some
}

TEST(SortedLayout, AJournalFileNotFinishedIsRemoved) {
  testing::ScratchDir dir;
  std::string path = dir.file("FILE.DAT.SRJ");
  {
    JournalFile file;
    ASSERT_EQ(file.create(path), rc::ok);
    uint8_t bytes[3] = {1, 2, 3};
    file.append(bytes, 3);
  }
  // finish() was not called, so the end of the block has to remove it.
  EXPECT_FALSE(testing::pathExists(path));
}

}  // namespace
}  // namespace brv
