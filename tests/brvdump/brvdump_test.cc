// Runs the real brvdump on small host files.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "hostdata/file_base_record.h"
#include "hostdata/file_record.h"
#include "hostdata/message_record.h"
#include "hostdata/message_text.h"
#include "hostdata/scramble_key.h"
#include "hostdata/test_record_bytes.h"
#include "support/program_run.h"

namespace brv {
namespace {

using testing::readBytes;
using testing::TestTree;
using testing::writeBytes;

using DumpRun = testing::RunResult;  // standard output and error together

// brvdump with `arguments`, words apart by blanks.
DumpRun brvdump(const std::string& arguments) {
  // Splitting happens on whitespace alone, with no quoting, so a path that held a blank would
  // reach the program as two arguments. An empty string gives an empty list, which is how the "no
  // file given" case below starts brvdump with no arguments at all.
  std::vector<std::string> words;
  std::istringstream in(arguments);
  for (std::string word; in >> word;) words.push_back(word);
  return testing::runProgram("brvdump", words, ".");
}

// A plain, case-sensitive substring match, so callers can check one part of the output and leave
// the rest open.
bool contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// Builds a one-record file the way it lies on disk: encoded first, then scrambled over the whole
// record. The expected text holds the plain path, so the dump has to undo the scrambling before it
// decodes the fields.
TEST(BrvdumpTest, FileBaseIsShownDescrambledWithTornTailNoted) {
  TestTree tree;
  FileBaseRecord base;
  base.active = 1;
  base.dataFilePath = "C:\\FB1\\FILES.DAT";
  std::vector<uint8_t> bytes(FileBaseRecord::kSize);
  encode(base, bytes.data());
  xorWithScrambleKey(bytes.data(), bytes.size());
  // Added after the scrambling, so the record itself stays whole: 2284 + 3 = 2287 bytes, which is
  // one full record and a tail too short to be a second.
  bytes.resize(bytes.size() + 3, 0);
  writeBytes(tree, "FileBase.BRV", bytes);
  DumpRun run = brvdump(tree.path("FileBase.BRV"));
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(contains(run.output, "filebase, 2287 bytes, 1 record of 2284 bytes")) << run.output;
  EXPECT_TRUE(contains(run.output, "3 bytes after base 1 are not shown")) << run.output;
  // Once the C++ escapes are read, the expected text still has two backslashes for each one in the
  // path, because the dump escapes them inside quotes.
  EXPECT_TRUE(contains(run.output,
                       "base 1 (offset 0)\n  active: 1\n"
                       "  dataFilePath: \"C:\\\\FB1\\\\FILES.DAT\"\n"))
      << run.output;
}

TEST(BrvdumpTest, TypeOptionAndJsonForAnyName) {
  TestTree tree;
  // The text is scrambled with the key made from serial 1990010001, so the command line must pass
  // that same serial to get "Hi" back. The line's CR LF does not appear in the JSON list.
  std::string text = scrambleMessageText("Hi\r\n", messageTextKey(1990010001));
  writeBytes(tree, "saved.txt", std::vector<uint8_t>(text.begin(), text.end()));
  DumpRun run = brvdump("--json --type text --serial 1990010001 " + tree.path("saved.txt"));
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(contains(run.output, "\"scrambled\":1,\"key\":21,\"lines\":[\"Hi\"]}\n"))
      << run.output;
}

// Lays the records end to end with no header, record i starting at i * kSize. The buffer gets its
// full size first because encode writes through a bare pointer. An empty list gives an empty file.
std::vector<uint8_t> fileRecords(const std::vector<FileRecord>& records) {
  std::vector<uint8_t> bytes(records.size() * FileRecord::kSize);
  for (size_t i = 0; i < records.size(); ++i) encode(records[i], &bytes[i * FileRecord::kSize]);
  return bytes;
}

// Two copies of a FILE.DAT: the type comes from the new one's name, the
// old copy may be called anything.
TEST(BrvdumpTest, DiffShowsChangedFieldsAndAddedRecords) {
  TestTree tree;
  FileRecord first, second;
  first.fileName = "README.TXT";
  first.fileSize = 38;
  second.positionByte = 1;
  second.fileName = "TOOLS.ZIP";
  // The old copy must be written before `first` is changed below. The two files then differ in
  // size (38 to 40) and the deleted flag (0 to 1), and only the new one has a second record, at
  // offset 180.
  writeBytes(tree, "before.bin", fileRecords({first}));
  first.fileSize = 40;
  first.deleted = 1;
  writeBytes(tree, "FILE.DAT", fileRecords({first, second}));
  DumpRun run = brvdump("--diff " + tree.path("before.bin") + " " + tree.path("FILE.DAT"));
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(contains(run.output,
                       "FILE.DAT: filerecord, 1 changed, 1 added, 0 removed\n"
                       "\nrecord 0 (offset 0)\n  deleted: 0 -> 1\n"
                       "  fileSize: 38 -> 40\n"
                       "\nrecord 1 (offset 180): added\n  positionByte: 1\n"))
      << run.output;
  // The name is the same in both copies, so a listing of changed fields has no reason to show it.
  EXPECT_FALSE(contains(run.output, "README.TXT")) << run.output;
  DumpRun same = brvdump("--diff " + tree.path("FILE.DAT") + " " + tree.path("FILE.DAT"));
  EXPECT_TRUE(contains(same.output, "filerecord, no record changed\n")) << same.output;
  // Two ways to fail: a single path with nothing to compare it to, and a second file that does not
  // exist.
  for (const std::string& wrong :
       {"--diff " + tree.path("FILE.DAT"),
        "--diff " + tree.path("FILE.DAT") + " " + tree.path("gone.DAT")}) {
    DumpRun bad = brvdump(wrong);
    EXPECT_EQ(bad.exitCode, 1) << wrong << ": " << bad.output;
  }
}

// Bytes no field names still count: a MSG.DAT changed only there is a
// changed record, each run of changed bytes shown by its offsets.
TEST(BrvdumpTest, DiffShowsBytesNoFieldNames) {
  TestTree tree;
  // Both copies start equal, so the assignments to `now` below are the whole difference. Bytes 17
  // and 18 are neighbours and are reported as one run, while 4 and 120 stand alone.
  std::vector<uint8_t> old(2 * MessageRecord::kSize, 0), now;
  old[2] = old[MessageRecord::kSize + 2] = 'A';
  now = old;
  now[4] = 0x07;
  now[17] = 0x01;
  now[18] = 0x02;
  now[120] = 0xFF;
  // Offset 21 is where the subject's text begins. The zero left at 22 ends it, so the field reads
  // "X", and the 'Y' at 23 must not get a line of its own.
  now[MessageRecord::kSize + 21] = 'X';  // the second record's subject
  now[MessageRecord::kSize + 23] = 'Y';  // after the subject's NUL
  writeBytes(tree, "old.bin", old);
  writeBytes(tree, "MSG.DAT", now);
  DumpRun run = brvdump("--diff " + tree.path("old.bin") + " " + tree.path("MSG.DAT"));
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(contains(run.output,
                       "MSG.DAT: message, 2 changed, 0 added, 0 removed\n"
                       "\nrecord 0 (offset 0)\n"
                       "  byte 4: 00 -> 07\n"
                       "  bytes 17-18: 00 00 -> 01 02\n"
                       "  byte 120: 00 -> FF\n"
                       "\nrecord 1 (offset 287)\n"
                       "  subject: \"\" -> \"X\"\n"))
      << run.output;
  // The changed subject's slot covers what follows its NUL.
  EXPECT_FALSE(contains(run.output, "23")) << run.output;
}

TEST(BrvdumpTest, BadCommandLinesAndFilesFail) {
  TestTree tree;
  writeBytes(tree, "notes.xyz", {1, 2, 3});
  struct Case {
    std::string arguments;
    std::string message;
  };
  // notes.xyz exists, but its name gives no type. USER.DAT is never written, so there the name is
  // enough and the reading fails.
  for (const Case& c :
       {Case{"", "no file given"}, Case{tree.path("notes.xyz"), "cannot tell the type"},
        Case{"--type nonsense x", "unknown type \"nonsense\""},
        Case{"--frobnicate x", "unknown option --frobnicate"},
        Case{tree.path("USER.DAT"), "error 2 reading"}}) {
    DumpRun run = brvdump(c.arguments);
    EXPECT_EQ(run.exitCode, 1) << c.arguments;
    EXPECT_TRUE(contains(run.output, c.message)) << c.arguments << ": " << run.output;
  }
  DumpRun help = brvdump("--help");
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_TRUE(contains(help.output, "Usage: brvdump")) << help.output;
}

}  // namespace
}  // namespace brv
