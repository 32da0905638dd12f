#include "hostdata/record_layout.h"

#include <gtest/gtest.h>

#include "hostdata/file_record.h"
#include "hostdata/record_layout_coding.h"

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
static_assert(fieldOffset(kFileRecordFields, "fileDate") == 31);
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

}  // namespace
}  // namespace brv
