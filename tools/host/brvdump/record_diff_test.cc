/*
 * Compares the full text that recordDiff returns with the expected text, for a table of old and
 * new record lists. fields() builds a short field list and diffOf() feeds the records into two
 * DumpOutput objects, so the test needs no host file. Because whole strings are compared, a change
 * to spacing or wording in the report shows up here.
 */
#include "tools/host/brvdump/record_diff.h"

#include <gtest/gtest.h>

namespace brv::dump {
namespace {

// The lines field is added just when lines are given, so the other cases have two fields and their
// expected texts need no "text" entry.
FieldList fields(int64_t size, const std::string& name, std::vector<std::string> lines = {}) {
  FieldList list;
  list.number("fileSize", size);
  list.text("fileName", name);
  if (!lines.empty()) list.lines("text", std::move(lines));
  return list;
}

// The diff of two files of `type` whose records were shown as given.
std::string diffOf(const std::string& type, const std::vector<ShownRecord>& old,
                   const std::vector<ShownRecord>& now) {
  // Both outputs get the same type, and their names, OLD and NEW, are the ones at the start of
  // each expected summary.
  DumpOutput before(Format::text, "OLD", type), after(Format::text, "NEW", type);
  for (const ShownRecord& r : old) before.record(r.label, r.number, r.offset, r.fields);
  for (const ShownRecord& r : now) after.record(r.label, r.number, r.offset, r.fields);
  return recordDiff(before, after);
}

TEST(RecordDiff, ShowsWhatChangedOnly) {
  struct Case {
    std::string type;
    std::vector<ShownRecord> old, now;
    std::string expected;
  };
  // Offsets are the record number times the record size: record 1 of 180 bytes is at 180, record 2
  // of 287 bytes at 574. In the message case record 2 stands before record 1, because removed
  // records are reported after the added ones.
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
  // The type is printed on a failure to point to the case; the last two cases share "user".
  for (const Case& c : cases) EXPECT_EQ(diffOf(c.type, c.old, c.now), c.expected) << c.type;
}

}  // namespace
}  // namespace brv::dump
