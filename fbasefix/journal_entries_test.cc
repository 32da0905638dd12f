#include "fbasefix/journal_entries.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "fbasefix/sort_journal.h"
#include "hostdata/coding.h"
#include "support/console_capture.h"
#include "support/scratch_dir.h"
#include "support/whole_files.h"

namespace brv {
namespace {

RecordImage image(uint8_t positionByte, char fill) {
  RecordImage bytes;
  bytes.fill(static_cast<uint8_t>(fill));
  bytes[0] = positionByte;
  return bytes;
}

// Positions 3, 4 and 9 trade records: 3 takes 9's keeping its position
// byte, 9 takes 4's with its new position byte, 4 takes 3's. Position 7
// has a new record no entry held, and position 8 names a source whose
// record is not the one it brings.
SortJournal sampleJournal() {
  SortJournal journal;
  journal.recordCount = 12;
  journal.entries = {{3, image(3, 'a'), image(9, 'c')},
                     {4, image(4, 'b'), image(3, 'a')},
                     {9, image(9, 'c'), image(9, 'b')},
                     {7, image(7, 'd'), image(7, 'x')},
                     {8, image(8, 'e'), image(8, 'f')}};
  journal.sources = {2, 0, 1, 0xFFFFFFFFu, 0};
  return journal;
}

TEST(JournalEntries, EveryEntryComesBackWithItsSourceOrItsOwnImage) {
  SortJournal journal = sampleJournal();
  std::vector<uint8_t> bytes = encodeJournalEntries(journal);
  // Three entries name their source; two carry an image of their own.
  EXPECT_EQ(bytes.size(), 20 + 5 * (8 + kRecordSize) + 2 * kRecordSize + 4);
  SortJournal read;
  ASSERT_EQ(decodeJournalEntries(bytes.data(), bytes.size(), &read), bytes.size());
  EXPECT_EQ(read.recordCount, 12u);
  ASSERT_EQ(read.entries.size(), journal.entries.size());
  for (size_t k = 0; k < journal.entries.size(); ++k) {
    EXPECT_EQ(read.entries[k].position, journal.entries[k].position) << k;
    EXPECT_EQ(read.entries[k].before, journal.entries[k].before) << k;
    EXPECT_EQ(read.entries[k].after, journal.entries[k].after) << k;
  }
  EXPECT_EQ(read.sources, (std::vector<uint32_t>{2, 0, 1, 0xFFFFFFFFu, 0xFFFFFFFFu}));
}

TEST(JournalEntries, ACutOrAChangedByteIsNoJournal) {
  std::vector<uint8_t> bytes = encodeJournalEntries(sampleJournal());
  SortJournal read;
  for (size_t cut = 0; cut < bytes.size(); ++cut)
    EXPECT_EQ(decodeJournalEntries(bytes.data(), cut, &read), 0u) << cut;
  for (size_t at : {size_t{9}, size_t{25}, bytes.size() / 2, bytes.size() - 1}) {
    std::vector<uint8_t> changed = bytes;
    changed[at] ^= 0x10;
    EXPECT_EQ(decodeJournalEntries(changed.data(), changed.size(), &read), 0u) << at;
  }
}

// A journal left by a sort of the earlier form, every image written out
// with an FNV-1a checksum, is still completed.
TEST(JournalEntries, AJournalOfTheEarlierFormIsStillRead) {
  SortJournal journal = sampleJournal();
  std::string bytes = "FBSORTJ1";
  auto put = [&](uint32_t value) {
    uint8_t four[4];
    putU32(four, value);
    bytes.append(reinterpret_cast<char*>(four), 4);
  };
  put(journal.recordCount);
  put(static_cast<uint32_t>(journal.entries.size()));
  for (const JournalEntry& entry : journal.entries) {
    put(entry.position);
    bytes.append(reinterpret_cast<const char*>(entry.before.data()), kRecordSize);
    bytes.append(reinterpret_cast<const char*>(entry.after.data()), kRecordSize);
  }
  uint32_t hash = 2166136261u;
  for (char c : bytes) hash = (hash ^ static_cast<uint8_t>(c)) * 16777619u;
  put(hash);
  testing::ScratchDir dir;
  std::string path = dir.file("FILE.DAT.SRJ");
  testing::writeWholeFile(path, bytes);
  SortJournal read;
  HeldJournal held;
  Result error = rc::ok;
  ASSERT_EQ(readSortJournal(path, &read, &held, &error), JournalState::complete);
  ASSERT_EQ(read.entries.size(), journal.entries.size());
  for (size_t k = 0; k < journal.entries.size(); ++k)
    EXPECT_EQ(read.entries[k].after, journal.entries[k].after) << k;
  EXPECT_TRUE(read.sources.empty());
}

}  // namespace
}  // namespace brv
