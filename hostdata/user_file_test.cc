/*
 * Checks reading a user record, the two forms of a user's name, and the search for a user ID by
 * name. The files are real ones in a temporary tree: records and index entries are filled in as
 * structs, encoded and written out, then read back through the functions under test. The lookup
 * tests each write their own index, because the last name's first character decides which file is
 * opened.
 */
#include "hostdata/user_file.h"

#include <gtest/gtest.h>

#include "hostdata/name_index_entry.h"
#include "hostdata/test_record_bytes.h"
#include "hostdata/user_lookup.h"
#include "lib/file_access.h"
#include "support/console_capture.h"

namespace brv {
namespace {

using testing::ConsoleCapture;
using testing::readBytes;
using testing::TestTree;
using testing::writeBytes;

// Builds `count` records back to back, named USER0, USER1 and so on, so the last name read back
// tells which record was hit.
std::vector<uint8_t> userFile(int count) {
  std::vector<uint8_t> bytes(UserRecord::kSize * count, 0);
  for (int id = 0; id < count; ++id) {
    UserRecord r;
    r.userNumber = static_cast<int8_t>(id);
    r.lastName = "USER" + std::to_string(id);
    encode(r, bytes.data() + UserRecord::kSize * id);
  }
  return bytes;
}

TEST(ReadUserTest, ReadsTheRecordAndKeepsThePosition) {
  TestTree tree;
  writeBytes(tree, "USER.DAT", userFile(3));
  Handle h = kNoFile;
  ASSERT_EQ(openFile(tree.path("USER.DAT"), sharedExisting, &h), rc::ok);
  (void)seekFile(h, 10, 0);  // seeking an open file cannot fail
  UserRecord r;
  uint32_t done = 0;
  EXPECT_EQ(readUser(h, 2, &r, &done), rc::ok);
  // Record 2 starts at 2 x 1484 = 2968 and is the last one in the file, so a full record is still
  // there to read.
  EXPECT_EQ(done, UserRecord::kSize);
  EXPECT_EQ(r.lastName, "USER2");
  EXPECT_EQ(filePosition(h), 10u);
  // Record 3 would start at 4452, exactly the file's length: the read succeeds with no bytes, and
  // the name left from USER2 must be gone.
  EXPECT_EQ(readUser(h, 3, &r, &done), rc::ok);  // past the end
  EXPECT_EQ(done, 0u);
  EXPECT_EQ(r.lastName, "");
  (void)closeFile(h);  // a close in a test's cleanup checks nothing
}

TEST(DisplayNameTest, NamesAsShownInMessages) {
  UserRecord r;
  r.firstName = "ANN";
  r.lastName = "LEE";
  EXPECT_EQ(displayName(r), "ANN LEE");
  EXPECT_EQ(fullName(r), "ANN LEE");
  r.middleName = "B";
  EXPECT_EQ(displayName(r), "ANN B LEE");
  EXPECT_EQ(fullName(r), "ANN B LEE");
  r.alias = "ANNIE";
  r.aliasFlag = 1;
  EXPECT_EQ(displayName(r), "ANNIE");
  r.aliasFlag = 0;
  r.firstName = std::string(20, 'F');
  r.middleName = std::string(10, 'M');
  r.lastName = std::string(20, 'L');
  // The joined name has 20 + 1 + 10 + 1 + 20 = 52 characters, so the cut takes the last two L's.
  EXPECT_EQ(displayName(r), (r.firstName + " " + r.middleName + " " + r.lastName).substr(0, 50));
}

// One index entry in literal form, ordered so that a test can list its entries as rows.
struct Entry {
  uint8_t deleted;
  int32_t id;
  const char* last;
  const char* first;
  const char* middle;
};

void writeIndex(const TestTree& tree, const std::string& name, const std::vector<Entry>& entries) {
  // The entry count comes from a whole-number division by the entry size, 58. Four entries give
  // 239 bytes, and 239 / 58 is 4, so the torn tail must not show up as a fifth entry.
  std::vector<uint8_t> bytes(NameIndexEntry::kSize * entries.size() + 7, 0);
  for (size_t i = 0; i < entries.size(); ++i) {
    NameIndexEntry e;
    e.deleted = entries[i].deleted;
    e.userId = entries[i].id;
    e.lastName = entries[i].last;
    e.firstName = entries[i].first;
    e.middleName = entries[i].middle;
    encode(e, bytes.data() + NameIndexEntry::kSize * i);
  }
  writeBytes(tree, name, bytes);  // 7 bytes of a torn entry at the end
}

TEST(FindUserByNameTest, PassesAndDeletedEntries) {
  TestTree tree;
  writeIndex(tree, "user_P.key",
             {{1, 11, "Public", "John", "Q"},  // deleted
              {0, 12, "Public", "John", ""},   // found by the second pass
              {0, 13, "Public", "John", "Q"},  // found by the first pass
              {0, 14, "Public", "Jane", "Q"}});
  struct Case {
    const char* first;
    const char* middle;
    const char* last;
    NameLookup result;
    int32_t id;
  };
  // JOHN X fails the first pass, and the second takes the first live John, 12. With no middle name
  // given, the stored one is not compared, so JANE finds 14 despite its Q. PRIVATE opens this same
  // index and matches nothing, while SMITH asks for user_S.key, which does not exist; both give
  // notFound.
  for (const Case& c : {Case{"JOHN", "Q", "PUBLIC", NameLookup::found, 13},
                        Case{"JOHN", "X", "PUBLIC", NameLookup::found, 12},
                        Case{"JOHN", "", "PUBLIC", NameLookup::found, 12},
                        Case{"JANE", "", "PUBLIC", NameLookup::found, 14},
                        Case{"JIM", "Q", "PUBLIC", NameLookup::notFound, -1},
                        Case{"JOHN", "Q", "PRIVATE", NameLookup::notFound, -1},
                        Case{"JOHN", "Q", "SMITH", NameLookup::notFound, -1}}) {
    // Set anew for each case, so the -1 expected after a miss shows that the lookup left it alone.
    int32_t id = -1;
    EXPECT_EQ(findUserByName(tree.root(), c.first, c.middle, c.last, &id), c.result)
        << c.first << " " << c.middle << " " << c.last;
    EXPECT_EQ(id, c.id) << c.first << " " << c.middle << " " << c.last;
  }
}

TEST(FindUserByNameTest, DeletedEntryNeverMatches) {
  TestTree tree;
  // The names agree in full, so the deleted flag alone keeps this entry from being found.
  writeIndex(tree, "user_L.key", {{1, 5, "LEE", "ANN", ""}});
  int32_t id = -1;
  EXPECT_EQ(findUserByName(tree.root(), "ANN", "", "LEE", &id), NameLookup::notFound);
}

TEST(FindUserByNameTest, FourWordNameLooksInTheIndexOfTheThirdWord) {
  TestTree tree;
  // The last name is "C D", two words in one field, so its first character C picks the index and
  // the whole text has to match.
  writeIndex(tree, "user_C.key", {{0, 21, "C D", "A", "B"}});
  int32_t id = -1;
  EXPECT_EQ(findUserByName(tree.root(), "A", "B", "C D", &id), NameLookup::found);
  EXPECT_EQ(id, 21);
}

TEST(FindUserByNameTest, IndexThatCannotBeOpenedIsReported) {
  TestTree tree;
  // A directory under the index's name exists but does not open as a file, which separates this
  // result from a missing index.
  tree.directory("user_x.key");
  ConsoleCapture console;
  int32_t id = -1;
  EXPECT_EQ(findUserByName(tree.root(), "ANN", "", "xavier", &id), NameLookup::indexRefused);
  // The initial goes into the file name as given, so "xavier" leads to a lower-case x.
  EXPECT_EQ(console.text(), "Error 5 opening keyfile \"" + tree.root() + "\\user_x.key\"\r\n");
}

}  // namespace
}  // namespace brv
