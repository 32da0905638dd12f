// Whole-record reads and writes of the configuration and file records.
#include <gtest/gtest.h>

#include "hostdata/file_record.h"
#include "hostdata/file_record_io.h"
#include "hostdata/record_offset.h"
#include "hostdata/system_record.h"
#include "hostdata/system_record_load.h"
#include "hostdata/test_record_bytes.h"

namespace brv {
namespace {

using testing::readBytes;
using testing::TestTree;
using testing::writeBytes;

TEST(LoadSystemRecordTest, ShortFileLeavesTheRestZero) {
  TestTree tree;
  // 2000 bytes reach into the area_dir slots but end well before serialNumber at 6000.
  std::vector<uint8_t> bytes(2000, 0);
  const char version[] = "9.00D2";
  // Copies the six characters without their NUL; the zeros already in the buffer end the text.
  std::copy(version, version + 6, bytes.begin() + 1);
  // 1018 is 952 + 66, the start of directory slot 1, which ses_dir() returns.
  bytes[1018] = 'S';
  writeBytes(tree, "brvsinit.1", bytes);
  SystemRecord r;
  // A stale value that must be gone after the load: decode sets the field from the zero fill, not
  // just from bytes the file holds.
  r.serialNumber = 99;
  uint32_t done = 0;
  EXPECT_EQ(loadSystemRecord(tree.path("brvsinit.1"), &r, &done), rc::ok);
  EXPECT_EQ(done, 2000u);
  EXPECT_EQ(r.versionText, "9.00D2");
  EXPECT_EQ(r.ses_dir(), "S");
  EXPECT_EQ(r.serialNumber, 0u);
  EXPECT_TRUE(versionMatches(r, VersionTest::wholeText));
}

TEST(LoadSystemRecordTest, MissingFileGivesItsCode) {
  TestTree tree;
  SystemRecord r;
  // Preset to something other than 0, so the check below proves that a failed open resets the
  // count.
  uint32_t done = 7;
  EXPECT_EQ(loadSystemRecord(tree.path("brvsinit.9"), &r, &done), rc::fileNotFound);
  EXPECT_EQ(done, 0u);
}

TEST(FileRecordIoTest, WritesAndReadsRecordsInPlace) {
  TestTree tree;
  // Three zeroed records, so the valid indexes are 0 to 2.
  writeBytes(tree, "FILE.DAT", std::vector<uint8_t>(FileRecord::kSize * 3, 0));
  Handle h = kNoFile;
  ASSERT_EQ(openFile(tree.path("FILE.DAT"), sharedExisting, &h), rc::ok);
  FileRecord r;
  r.positionByte = 1;
  r.fileName = "ONE.ZIP";
  uint32_t done = 0;
  EXPECT_EQ(writeFileRecord(h, 1, r, &done), rc::ok);
  EXPECT_EQ(done, FileRecord::kSize);
  FileRecord back;
  EXPECT_EQ(readFileRecord(h, 1, &back, &done), rc::ok);
  EXPECT_EQ(back.fileName, "ONE.ZIP");
  // Index 3 starts exactly at the end of the file. Such a read succeeds with 0 bytes, so callers
  // must look at the count to notice the end; the name left in `back` by the previous read is
  // cleared.
  EXPECT_EQ(readFileRecord(h, 3, &back, &done), rc::ok);
  EXPECT_EQ(done, 0u);
  EXPECT_EQ(back.fileName, "");
  (void)closeFile(h);  // a close in a test's cleanup checks nothing
  // Writing record 1 must neither extend nor cut the file.
  EXPECT_EQ(readBytes(tree, "FILE.DAT").size(), FileRecord::kSize * 3);
  // The name lies 5 bytes into its record; finding it here shows that index 1 means the second
  // record.
  EXPECT_EQ(readBytes(tree, "FILE.DAT")[FileRecord::kSize + 5], 'O');
}

}  // namespace
}  // namespace brv

namespace brv {
namespace {

TEST(RecordOffsetTest, StopsAtWhatASeekReaches) {
  int32_t offset = -1;
  EXPECT_TRUE(recordOffset(3, 180, &offset));
  EXPECT_EQ(offset, 540);
  // The product is about 5.9 x 10^12, which would wrap in 32 bits and might then look like a valid
  // offset.
  EXPECT_FALSE(recordOffset(4000000000u, 1484, &offset));
  EXPECT_FALSE(recordOffset(11930465, 180, &offset));  // 2147483700
  // 11930464 x 180 = 2147483520 still fits below the limit of 2147483647; one record more does
  // not.
  EXPECT_TRUE(recordOffset(11930464, 180, &offset));
}

}  // namespace
}  // namespace brv
