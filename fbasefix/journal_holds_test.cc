#include "fbasefix/journal_holds.h"

#include <gtest/gtest.h>

#include <cstring>

namespace brv {
namespace {

RecordImage imageOf(const std::string& name, const std::string& description, uint8_t position) {
  FileRecord record;
  record.positionByte = position;
  record.fileName = name;
  record.description = description;
  RecordImage image{};
  encode(record, image.data());
  return image;
}

RecordImage cut(const RecordImage& old, const RecordImage& image, size_t at) {
  RecordImage mixed = old;
  std::memcpy(mixed.data(), image.data(), at);
  return mixed;
}

TEST(JournalHolds, WritesCutOffInsideTheRecordAreTheImageTheyWereWriting) {
  JournalEntry entry;
  entry.position = 7;
  entry.before = imageOf("OLD.ZIP", "the record that stood here", 7);
  entry.after = imageOf("NEW.ZIP", "the record the sort brings", 7);
  RecordImage edit = imageOf("OLD.ZIP", "edited by the host", 7);
  struct Case {
    RecordImage onDisk;
    Holds held;
  };
  const Case cases[] = {
      {entry.before, Holds::before},
      {entry.after, Holds::after},
      {cut(entry.before, entry.after, 1), Holds::before},  // both have position byte 7
      {cut(entry.before, entry.after, 6), Holds::after},
      {cut(entry.before, entry.after, 70), Holds::after},
      {cut(entry.after, entry.before, 8), Holds::before},  // the way back
      {edit, Holds::editedBefore},
      {cut(edit, entry.after, 65), Holds::editedAfter},  // a cut over an edit needs the writes list
      {imageOf("THIRD.ZIP", "", 7), Holds::other},
  };
  for (size_t c = 0; c < std::size(cases); ++c) {
    EXPECT_EQ(imageHeld(cases[c].onDisk.data(), entry, nullptr, CutWrites::possible), cases[c].held)
        << c;
  }
  EXPECT_TRUE(cutShort(cut(edit, entry.after, 65).data(), edit, entry.after));
  EXPECT_FALSE(cutShort(entry.after.data(), edit, entry.after));
  EXPECT_FALSE(cutShort(edit.data(), edit, entry.after));
}

// Records that end alike make a host's edit look like a cut write: "edit
// 889" over "edit 829" ends as "edit 589" does. While the sort runs no write
// of its own can be cut, so that is the host's edit, carried with its record.
TEST(JournalHolds, AnEditThatLooksCutIsAnEditWhileTheSortRuns) {
  JournalEntry entry;
  entry.position = 4;
  entry.before = imageOf("X.ZIP", "edit 829", 4);
  entry.after = imageOf("W.ZIP", "edit 589", 4);
  RecordImage edit = imageOf("X.ZIP", "edit 889", 4);
  ASSERT_TRUE(cutShort(edit.data(), entry.after, entry.before));
  EXPECT_EQ(imageHeld(edit.data(), entry, nullptr, CutWrites::impossible), Holds::editedBefore);
  EXPECT_EQ(imageHeld(edit.data(), entry, nullptr, CutWrites::possible), Holds::before);
}

TEST(JournalHolds, OnlyWritesBetweenTheEntrysImagesGoUnlisted) {
  JournalEntry entry;
  entry.before = imageOf("OLD.ZIP", "before", 3);
  entry.after = imageOf("NEW.ZIP", "after", 3);
  RecordImage edit = imageOf("OLD.ZIP", "edited", 3);
  RecordImage wayBackCut = cut(entry.after, entry.before, 50);
  EXPECT_TRUE(describedByEntry(entry, entry.before.data(), entry.after.data()));
  EXPECT_TRUE(describedByEntry(entry, entry.after.data(), entry.before.data()));
  EXPECT_TRUE(
      describedByEntry(entry, cut(entry.before, entry.after, 20).data(), entry.after.data()));
  // `after` over a cut of the way back could leave three images mixed.
  EXPECT_FALSE(describedByEntry(entry, wayBackCut.data(), entry.after.data()));
  EXPECT_FALSE(describedByEntry(entry, edit.data(), entry.after.data()));
  EXPECT_FALSE(describedByEntry(entry, entry.before.data(), edit.data()));
}

}  // namespace
}  // namespace brv
