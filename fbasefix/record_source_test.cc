/*
 * Runs RecordSource against real files in a scratch directory: a plain pass over several blocks, a
 * record rewritten behind the block's back, and a file shorter than the count given. Each test
 * calls open() first, which writes the bytes and leaves the handle in `data` for the source.
 */
#include "fbasefix/record_source.h"

#include <gtest/gtest.h>

#include "hostdata/file_record_io.h"
#include "support/console_capture.h"
#include "support/scratch_dir.h"
#include "support/whole_files.h"

namespace brv {
namespace {

// The number in both the name and the position byte tells the records apart, so a wrong offset
// shows up as a wrong name.
std::string records(int count) {
  std::string bytes;
  for (int i = 0; i < count; ++i) {
    FileRecord record;
    record.positionByte = static_cast<uint8_t>(i);
    record.fileName = "F" + std::to_string(i) + ".ZIP";
    uint8_t image[FileRecord::kSize];
    encode(record, image);
    bytes.append(reinterpret_cast<char*>(image), sizeof image);
  }
  return bytes;
}

struct RecordSourceTest : ::testing::Test {
  testing::ScratchDir dir;
  std::string path = dir.file("FILE.DAT");
  Handle data = kNoFile;

  void open(const std::string& bytes) {
    testing::writeWholeFile(path, bytes);
    ASSERT_EQ(openFile(path, sharedExisting, &data), rc::ok);
  }
  // a close in a test's cleanup checks nothing
  void TearDown() override { (void)closeFile(data); }
};

TEST_F(RecordSourceTest, ReadsEveryRecordInBlocks) {
  open(records(150));
  // 150 is no multiple of 64, so the last block is a partial one of 22 records.
  RecordSource source(data, 150, 64);
  for (uint32_t j = 0; j < 150; ++j) {
    FileRecord record;
    uint32_t done = 0;
    ASSERT_EQ(source.read(j, &record, &done), rc::ok);
    ASSERT_EQ(done, FileRecord::kSize);
    EXPECT_EQ(record.fileName, "F" + std::to_string(j) + ".ZIP");
    EXPECT_TRUE(source.unchangedOnDisk(j));
  }
}

TEST_F(RecordSourceTest, ARecordRewrittenAfterTheReadIsNoticed) {
  open(records(10));
  RecordSource source(data, 10, 64);
  FileRecord record;
  uint32_t done = 0;
  ASSERT_EQ(source.read(3, &record, &done), rc::ok);
  FileRecord changed = record;
  changed.description = "the host's edit";
  // Record 5 is already in the block: read(3) loaded records 3 to 9. The write therefore changes
  // the disk but not the bytes held in memory.
  ASSERT_EQ(writeFileRecord(data, 5, changed, &done), rc::ok);
  EXPECT_TRUE(source.unchangedOnDisk(3));
  EXPECT_FALSE(source.unchangedOnDisk(5));
}

TEST_F(RecordSourceTest, AShortFileGivesAShortRecord) {
  // The file keeps 460 bytes. read(1) asks for 360 from offset 180 and gets 280: record 1 whole,
  // then 100 bytes of record 2.
  open(records(3).substr(0, 2 * 180 + 100));
  RecordSource source(data, 3, 64);  // the size the loop saw before the cut
  FileRecord record;
  uint32_t done = 0;
  ASSERT_EQ(source.read(1, &record, &done), rc::ok);
  EXPECT_EQ(done, FileRecord::kSize);
  ASSERT_EQ(source.read(2, &record, &done), rc::ok);
  EXPECT_EQ(done, 100u);
}

}  // namespace
}  // namespace brv
