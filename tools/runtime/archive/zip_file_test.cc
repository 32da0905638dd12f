/*
 * Exercises ZipFile against real archives in a scratch directory made anew for each test. One test
 * writes an archive, reopens it, and compares names, types, dates and bytes, then does the same
 * with a packed copy of one member. The other checks how Unix modes map to member types and how a
 * missing archive is reported.
 */
#include "tools/runtime/archive/zip_file.h"

#include <gtest/gtest.h>

#include "tools/runtime/archive/zip_archive.h"

namespace brv {
namespace {

class ZipFileTest : public ::testing::Test {
 protected:
  // A fatal failure here makes GoogleTest skip the test body, so no test runs without its
  // directory.
  void SetUp() override { ASSERT_TRUE(makeScratchDirectory(&dir_, &error_)) << error_; }
  void TearDown() override { removeScratchDirectory(dir_); }
  std::string read(ZipFile& zip, const ZipEntry& entry) {
    std::string bytes;
    ChunkSink append = [&](const char* data, size_t length) {
      bytes.append(data, length);
      return true;
    };
    // EXPECT and not ASSERT, because the ASSERT macros return without a value and this function
    // returns a string.
    EXPECT_EQ(zip.read(entry, append, &error_), ReadOutcome::ok) << error_;
    return bytes;
  }
  std::string dir_, error_;
};

TEST_F(ZipFileTest, NamesStayByteForByteAndMembersKeepTheirDates) {
  const std::string name =
      "\x81"
      "BER.TXT";  // an 8-bit name of the host
  {
    ZipFile zip;
    ASSERT_TRUE(zip.open(dir_ + "/A.ZIP", OpenMode::replace, &error_)) << error_;
    ASSERT_TRUE(zip.addBytes(name, std::string(5000, 'a'), 1000000000, &error_));
    // The trailing slash alone makes this a directory when it is listed again.
    ASSERT_TRUE(zip.addBytes("sub/", "", std::nullopt, &error_));
    ASSERT_TRUE(zip.commit(&error_)) << error_;
  }
  ZipFile zip;
  ASSERT_TRUE(zip.open(dir_ + "/A.ZIP", OpenMode::read, &error_)) << error_;
  std::vector<ZipEntry> entries = zip.entries();
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].name, name);
  EXPECT_EQ(entries[0].type, MemberType::file);
  EXPECT_EQ(entries[0].size, 5000u);
  // 5000 equal bytes shrink under compression, so equal sizes would mean the member was merely
  // stored.
  EXPECT_LT(entries[0].packedSize, 5000u);
  // ZIP dates in DOS form have two-second steps. Halving both sides accepts 1000000000 and
  // 1000000001 alike.
  EXPECT_EQ(entries[0].modified / 2, 1000000000 / 2) << "two-second steps";
  EXPECT_FALSE(entries[0].encrypted);
  EXPECT_EQ(entries[1].type, MemberType::directory);
  EXPECT_EQ(read(zip, entries[0]), std::string(5000, 'a'));

  // The packed copy holds the same bytes under a plain name.
  ASSERT_TRUE(zip.copyPacked(entries[0], dir_ + "/one.zip", "member", &error_)) << error_;
  ZipFile copy;
  ASSERT_TRUE(copy.open(dir_ + "/one.zip", OpenMode::read, &error_)) << error_;
  std::vector<ZipEntry> copied = copy.entries();
  ASSERT_EQ(copied.size(), 1u);
  EXPECT_EQ(copied[0].name, "member");
  EXPECT_EQ(copied[0].crc, entries[0].crc);
  // Equal packed size and CRC fit a copy that was not packed again.
  EXPECT_EQ(copied[0].packedSize, entries[0].packedSize);
  EXPECT_EQ(read(copy, copied[0]), std::string(5000, 'a'));
}

TEST_F(ZipFileTest, UnixModesTellLinksAndSpecialFiles) {
  EXPECT_EQ(memberTypeOfUnixMode(0100644), MemberType::file);
  // No type bits at all, as in 0644, still counts as a file.
  EXPECT_EQ(memberTypeOfUnixMode(0644), MemberType::file);
  EXPECT_EQ(memberTypeOfUnixMode(0040755), MemberType::directory);
  EXPECT_EQ(memberTypeOfUnixMode(0120777), MemberType::link);
  // 0020000 is a character device and 0010000, in the next line, a named pipe.
  EXPECT_EQ(memberTypeOfUnixMode(0020666), MemberType::special);
  EXPECT_EQ(memberTypeOfUnixMode(0010644), MemberType::special);
  ZipFile zip;
  // Opening for reading must not create the archive.
  EXPECT_FALSE(zip.open(dir_ + "/missing.zip", OpenMode::read, &error_));
  EXPECT_NE(error_.find("missing.zip"), std::string::npos) << error_;
}

}  // namespace
}  // namespace brv
