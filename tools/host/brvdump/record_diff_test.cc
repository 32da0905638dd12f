/*
 * Compares the whole text recordDiff returns for pairs of dumps built in memory, so wording, blank
 * lines, indentation and order are all fixed here. Both tests go through diffOf, which fills two
 * DumpOutput objects from lists of ShownRecord and passes them on. The records of the first test
 * carry no bytes, so only field lines can appear. Those of the second add bytes and, in some
 * cases, a place for the field, which decides whether a changed byte gets a line of its own.
 */
#include "tools/host/brvdump/record_diff.h"

#include <gtest/gtest.h>

namespace brv::dump {
namespace {

FieldList fields(int64_t size, const std::string& name, std::vector<std::string> lines = {}) {
  FieldList list;
  list.number("fileSize", size);
  list.text("fileName", name);
  // Without lines the "text" field is left out altogether, so those cases compare two fields only.
  if (!lines.empty()) list.lines("text", std::move(lines));
  return list;
}

// The diff of two files of `type` whose records were shown as given.
std::string diffOf(const std::string& type, const std::vector<ShownRecord>& old,
                   const std::vector<ShownRecord>& now) {
  // The names OLD and NEW and the type come back in the first line of each expected text.
  DumpOutput before(Format::text, "OLD", type), after(Format::text, "NEW", type);
  for (const ShownRecord& r : old) before.record(r.label, r.number, r.offset, r.fields, r.bytes);
  for (const ShownRecord& r : now) after.record(r.label, r.number, r.offset, r.fields, r.bytes);
  return recordDiff(before, after);
}

TEST(RecordDiff, ShowsWhatChangedOnly) {
  struct Case {
    std::string type;
    std::vector<ShownRecord> old, now;
    std::string expected;
  };
  // Records pair by number, not by place in the list: in the second case both lists hold two
  // records, but 1 and 2 do not pair, which gives one added and one removed. The added record
  // comes first although its number is higher.
  const std::vector<Case> cases = {
      {"filerecord",
       {{"record", 0, 0, fields(10, "A.ZIP")}, {"record", 1, 180, fields(20, "B.ZIP")}},
       {{"record", 0, 0, fields(10, "A.ZIP")}, {"record", 1, 180, fields(25, "B.ZIP")}},
       "OLD -> NEW: filerecord, 1 changed, 0 added, 0 removed\n"
       "\nrecord 1 (offset 180)\n"
       "  fileSize: 20 -> 25\n"},
      // Added records whole, removed ones by their number.
      {"message",
       {{"record", 0, 0, fields(1, "X")}, {"record", 1, 287, fields(2, "Y")}},
       {{"record", 0, 0, fields(1, "X")}, {"record", 2, 574, fields(3, "Z")}},
       "OLD -> NEW: message, 0 changed, 1 added, 1 removed\n"
       "\nrecord 2 (offset 574): added\n"
       "  fileSize: 3\n"
       "  fileName: \"Z\"\n"
       "\nrecord 1 (offset 287): removed\n"},
      // A text of lines: before and after, one under the other.
      {"text",
       {{"text", 0, 0, fields(1, "T", {"Hello"})}},
       {{"text", 0, 0, fields(1, "T", {"Hello", "again"})}},
       "OLD -> NEW: text, 1 changed, 0 added, 0 removed\n"
       "\ntext 0 (offset 0)\n"
       "  text was:\n    \"Hello\"\n"
       "  text now:\n    \"Hello\"\n    \"again\"\n"},
      {"user",
       {{"user", 0, 0, fields(1, "\x01")}},
       {{"user", 0, 0, fields(1, "\x01")}},
       "OLD -> NEW: user, no record changed\n"},
      {"user", {}, {}, "OLD -> NEW: user, no record changed\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(diffOf(c.type, c.old, c.now), c.expected) << c.type;
}

// Bytes a changed field covers are that field's change; the others are
// shown in runs. Without the fields' places only an unchanged record's
// bytes are shown, never a field twice.
TEST(RecordDiff, ShowsChangedBytesNoChangedFieldCovers) {
  auto record = [](int64_t size, bool placed, std::vector<uint8_t> bytes) {
    ShownRecord r{"record", 0, 0, FieldList(), std::move(bytes)};
    r.fields.number("fileSize", size);
    // Puts fileSize on bytes 1 and 2. In the covered case byte 2 goes from 00 to 02 without a line
    // of its own, while byte 0, outside the field, gets one.
    if (placed) r.fields.placeLast(1, 2);
    return r;
  };
  struct Case {
    const char* what;
    ShownRecord old, now;
    std::string expected;
  };
  const std::string changed = "OLD -> NEW: message, 1 changed, 0 added, 0 removed\n";
  // Field values and bytes are given independently, so the bytes need not encode fileSize. In the
  // runs case bytes 0, 3 and 4 differ: 0 stands alone, 3 and 4 touch and share one line.
  const std::vector<Case> cases = {
      {"runs", record(1, true, {0, 0, 0, 0, 0, 0}), record(1, true, {9, 0, 0, 7, 8, 0}),
       changed + "\nrecord 0 (offset 0)\n  byte 0: 00 -> 09\n  bytes 3-4: 00 00 -> 07 08\n"},
      {"covered", record(1, true, {0, 0, 0, 0}), record(2, true, {5, 0, 2, 0}),
       changed + "\nrecord 0 (offset 0)\n  fileSize: 1 -> 2\n  byte 0: 00 -> 05\n"},
      {"unplaced", record(1, false, {0, 0, 0}), record(2, false, {5, 0, 2}),
       changed + "\nrecord 0 (offset 0)\n  fileSize: 1 -> 2\n"},
      {"unplaced, unchanged", record(1, false, {0, 0, 0}), record(1, false, {0, 4, 0}),
       changed + "\nrecord 0 (offset 0)\n  byte 1: 00 -> 04\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(diffOf("message", {c.old}, {c.now}), c.expected) << c.what;
}

}  // namespace
}  // namespace brv::dump
