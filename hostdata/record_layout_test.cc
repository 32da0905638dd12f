#include "hostdata/record_layout.h"

#include <gtest/gtest.h>

#include <cstring>

#include "hostdata/file_record.h"
#include "hostdata/record_layout_coding.h"
#include "hostdata/system_record.h"

namespace brv {
namespace {

struct Sample {
  static constexpr uint32_t kSize = 8;
  uint8_t flag = 0;
  uint16_t count = 0;
  uint16_t countCopy = 0;
  std::string name;
  std::array<uint8_t, kSize> raw{};
};

// The checks refuse a gap, an overlap, a short or long table, a row
// without its member, a mirror of another kind and a key given twice.
constexpr auto flag = field("flag", 0, &Sample::flag);
constexpr auto count = field("count", 1, &Sample::count);
constexpr auto copy = field("countCopy", 3, &Sample::countCopy).copyOf("count");
constexpr auto name = field("name", 5, 3, &Sample::name);
static_assert(layoutIsSound(Layout<Sample, 4>{flag, count, copy, name}, Sample::kSize));
static_assert(!layoutIsSound(Layout<Sample, 3>{flag, copy, name}, Sample::kSize));
static_assert(!layoutIsSound(Layout<Sample, 4>{flag, count, name, copy}, Sample::kSize));
static_assert(!layoutIsSound(Layout<Sample, 3>{flag, count, copy}, Sample::kSize));
static_assert(!layoutIsSound(Layout<Sample, 4>{flag, count, copy, name}, Sample::kSize - 1));
// Reserved rows fill a range no field interprets.
static_assert(layoutIsSound(Layout<Sample, 5>{flag, count, copy, reserved<Sample>("r", 5, 1),
                                              field("n", 6, 2, &Sample::name)},
                            Sample::kSize));
static_assert(!layoutIsSound(Layout<Sample, 4>{flag, count, copy,
                                               row<Sample>("x", 5, 3, FieldKind::text)},
                             Sample::kSize));
static_assert(!layoutIsSound(
    Layout<Sample, 4>{flag, count, field("countCopy", 3, &Sample::countCopy).copyOf("flag"), name},
    Sample::kSize));
static_assert(!layoutIsSound(Layout<Sample, 4>{flag.described("k"), count.described("k"), copy,
                                               name},
                             Sample::kSize));
// Only texts have a form, only fixed ones a pad.
static_assert(!layoutIsSound(Layout<Sample, 4>{flag, count.blankPadded(), copy, name},
                             Sample::kSize));
static_assert(!layoutIsSound(Layout<Sample, 4>{flag, count, copy,
                                               name.fixedWidth(' ').blankPadded()},
                             Sample::kSize));
static_assert(layoutIsSound(Layout<Sample, 4>{flag, count, copy, name.fixedWidth(' ')},
                            Sample::kSize));
static_assert(fieldOffset(kFileRecordFields, "fileDate") == 31);
static_assert(slotOffset(kSystemRecordFields, "directories", "pkt_dir") == 952 + 9 * 66);
static_assert(kFileRecordDateWidth == 11);

TEST(RecordLayout, CodesEveryRowAndFillsTheMirrors) {
  constexpr Layout<Sample, 4> rows{flag, count, copy, name};
  const uint8_t bytes[Sample::kSize] = {1, 0x34, 0x12, 0x78, 0x56, 'A', 'B', 0};
  Sample s;
  decodeFields(rows, bytes, &s);
  EXPECT_EQ(s.flag, 1);
  EXPECT_EQ(s.count, 0x1234);
  EXPECT_EQ(s.countCopy, 0x5678);
  EXPECT_EQ(s.name, "AB");
  uint8_t again[Sample::kSize] = {};
  encodeFields(rows, s, again);
  EXPECT_EQ(std::vector<uint8_t>(again, again + Sample::kSize),
            std::vector<uint8_t>(bytes, bytes + Sample::kSize));
  fillMirrors(rows, &s);
  EXPECT_EQ(s.countCopy, 0x1234);
}

// Two records differ in the row whose byte differs, and in no other; a
// reserved row by its bytes, a text as read (not past its NUL).
TEST(RecordLayout, SameFieldValueTellsTheRowThatDiffers) {
  constexpr Layout<Sample, 5> rows{flag, count, copy, reserved<Sample>("r", 5, 1),
                                   field("n", 6, 2, &Sample::name)};
  const uint8_t base[Sample::kSize] = {1, 2, 3, 4, 5, 6, 0, 'X'};
  struct Case {
    size_t at;
    uint8_t value;
    size_t row;  // rows.size(): none differs
  };
  for (const Case& c : {Case{0, 9, 0}, Case{2, 9, 1}, Case{4, 9, 2}, Case{5, 9, 3}, Case{6, 'B', 4},
                        Case{7, 'C', rows.size()}}) {
    uint8_t other[Sample::kSize];
    std::memcpy(other, base, sizeof other);
    other[c.at] = c.value;
    Sample a, b;
    decodeFields(rows, base, &a);
    decodeFields(rows, other, &b);
    for (size_t i = 0; i < rows.size(); ++i)
      EXPECT_EQ(sameFieldValue(rows[i], a, b), i != c.row) << "byte " << c.at << ", row " << i;
  }
}

// Each form of text over the 3-byte slot of `name`: what a slot reads as,
// and what a text set anew leaves in it; a text read is written back as
// the slot held it.
TEST(RecordLayout, EachTextFormReadsAndWritesItsSlot) {
  struct Case {
    const char* form;
    FieldRow<Sample> row;
    std::string slot;  // as stored
    std::string read;
    std::string set;      // a new text
    std::string written;  // the slot then
  };
  using namespace std::string_literals;
  const Case cases[] = {
      {"terminated", name, "A\0B"s, "A", "X", "X\0B"s},
      {"terminated, full", name, "ABC", "ABC", "WXYZ", "WX\0"s},
      {"fixed, blanks", name.fixedWidth(' '), "A\0B"s, "A\0B"s, "X", "X  "},
      {"fixed, NULs", name.fixedWidth('\0'), "ABC", "ABC", "WXYZ", "WXY"},
      {"blank-padded", name.blankPadded(), "A\0B"s, "A", "X", "X \0"s},
      {"blank-padded, full", name.blankPadded(), "ABC", "ABC", "WXYZ", "WX\0"s},
  };
  for (const Case& c : cases) {
    const Layout<Sample, 4> rows{flag, count, copy, c.row};
    uint8_t bytes[Sample::kSize] = {1, 2, 3, 4, 5};
    std::memcpy(bytes + 5, c.slot.data(), 3);
    Sample s;
    decodeFields(rows, bytes, &s);
    EXPECT_EQ(s.name, c.read) << c.form;
    uint8_t again[Sample::kSize] = {};
    encodeFields(rows, s, again);
    EXPECT_EQ(std::string(again + 5, again + 8), c.slot) << c.form << ": written back as read";
    s.name = c.set;
    encodeFields(rows, s, again);
    EXPECT_EQ(std::string(again + 5, again + 8), c.written) << c.form;
  }
}

}  // namespace
}  // namespace brv
