/*
 * Checks findZipEndRecord against sample archives under BRV_SOURCE_DIR and against files written
 * on the spot. The samples cover leading bytes, a wrong directory size and ZIP64; the written
 * files cover a comment cut short and a file too small for an end record.
 */
#include "tools/runtime/archive/zip_end_record.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tools/runtime/archive/zip_archive.h"

namespace brv {
namespace {

std::string corpus(const std::string& name) {
  return std::string(BRV_SOURCE_DIR) + "/tests/data/" + name;
}

TEST(ZipEndRecordTest, StubsAndLengthsOfTheCorpus) {
  struct Case {
    const char* archive;
    uint64_t leadingBytes;
    int64_t directorySizeError;
  };
  // In test-baddirsz.zip the directory's recorded end lies 16 bytes before its real one, yet a
  // central header stands at the recorded offset, so the gap counts as a size error and not as 16
  // leading bytes.
  const Case cases[] = {
      {"zip-go/test.zip", 0, 0},
      {"zip-go/test-prefix.zip", 43, 0},
      {"zip-go/test-trailing-junk.zip", 0, 0},
      {"zip-go/test-baddirsz.zip", 0, -16},
      {"zip-go/zip64.zip", 0, 0},
      {"zip-python/exe_with_zip", 713, 0},
      {"zip-python/exe_with_z64", 713, 0},
  };
  for (const Case& c : cases) {
    std::optional<ZipEndRecord> end = findZipEndRecord(corpus(c.archive));
    // Must stop the test on failure, as end is dereferenced next.
    ASSERT_TRUE(end) << c.archive;
    EXPECT_EQ(end->leadingBytes, c.leadingBytes) << c.archive;
    EXPECT_EQ(end->directorySizeError, c.directorySizeError) << c.archive;
    EXPECT_FALSE(end->commentPastEnd) << c.archive;
  }
  EXPECT_FALSE(findZipEndRecord(corpus("zip-go/README.md")));
  EXPECT_FALSE(findZipEndRecord(corpus("zip-go/none.zip")));
}

TEST(ZipEndRecordTest, ACommentCutShort) {
  std::string dir, error;
  ASSERT_TRUE(makeScratchDirectory(&dir, &error)) << error;
  std::ifstream source(corpus("zip-go/test.zip"), std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(source)), std::istreambuf_iterator<char>());
  // Takes 5 bytes off the archive comment, while the length in the end record still counts them.
  std::string cut = bytes.substr(0, bytes.size() - 5);
  // The temporary stream closes at the end of the statement, so the bytes are written out before
  // the search reads them.
  std::ofstream(dir + "/cut.zip", std::ios::binary) << cut;
  std::optional<ZipEndRecord> end = findZipEndRecord(dir + "/cut.zip");
  ASSERT_TRUE(end);
  EXPECT_TRUE(end->commentPastEnd);
  EXPECT_EQ(end->leadingBytes, 0u);
  EXPECT_EQ(end->fileSize, cut.size());
  // The signature alone is 4 bytes, fewer than the record's 22, so the search loop has no position
  // to try.
  std::ofstream(dir + "/short.zip", std::ios::binary) << "PK\x05\x06";
  EXPECT_FALSE(findZipEndRecord(dir + "/short.zip")) << "no room for a whole end record";
  removeScratchDirectory(dir);
}

}  // namespace
}  // namespace brv
