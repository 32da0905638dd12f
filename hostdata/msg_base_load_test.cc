#include "hostdata/msg_base_load.h"

#include <gtest/gtest.h>

#include "hostdata/data_file.h"
#include "hostdata/msg_base_record.h"
#include "hostdata/scramble_key.h"
#include "hostdata/test_record_bytes.h"
#include "lib/file_access.h"
#include "support/console_capture.h"

namespace brv {
namespace {

using testing::ConsoleCapture;
using testing::readBytes;
using testing::TestTree;
using testing::writeBytes;

// Scrambles all records in one run, while the loader descrambles a single record from its own
// start. The second group only reads back if the key pattern begins anew at each multiple of 1250.
std::vector<uint8_t> scrambledGroups(const std::vector<MsgBaseRecord>& groups) {
  std::vector<uint8_t> bytes(MsgBaseRecord::kSize * groups.size());
  for (size_t i = 0; i < groups.size(); ++i) {
    encode(groups[i], bytes.data() + MsgBaseRecord::kSize * i);
  }
  xorWithScrambleKey(bytes.data(), bytes.size());
  return bytes;
}

TEST(LoadMsgBaseRecordTest, DescramblesTheGroupsRecord) {
  TestTree tree;
  MsgBaseRecord one, two;
  one.baseName = "First";
  two.baseName = "Second";
  two.textDirectory = "C:\\G2";
  two.baseFlag = 1;
  writeBytes(tree, "msgbase.brv", scrambledGroups({one, two}));
  MsgBaseRecord r;
  bool present = false;
  EXPECT_EQ(loadMsgBaseRecord(tree.root(), 2, &r, &present), rc::ok);
  EXPECT_TRUE(present);
  EXPECT_EQ(r.baseName, "Second");
  EXPECT_EQ(r.textDirectory, "C:\\G2");
  EXPECT_EQ(r.baseFlag, 1);
}

TEST(LoadMsgBaseRecordTest, GroupBeyondTheEndIsAbsent) {
  TestTree tree;
  MsgBaseRecord one;
  one.baseName = "First";
  std::vector<uint8_t> bytes = scrambledGroups({one, one});
  // Leaves 100 of the 1250 bytes of group 2, so its read comes up short. Groups 3 and 255 start
  // wholly behind the end of the file.
  bytes.resize(MsgBaseRecord::kSize + 100);  // group 2 cut short
  writeBytes(tree, "msgbase.brv", bytes);
  MsgBaseRecord r;
  // Starts as true, so a load that forgets to set it cannot pass.
  bool present = true;
  // Loads a good group first so that `r` holds a name the failing loads have to clear.
  ASSERT_EQ(loadMsgBaseRecord(tree.root(), 1, &r, &present), rc::ok);
  ASSERT_TRUE(present);
  for (int group : {2, 3, 255}) {
    EXPECT_EQ(loadMsgBaseRecord(tree.root(), group, &r, &present), rc::ok);
    EXPECT_FALSE(present) << group;
    EXPECT_EQ(r.baseName, "") << group;  // not what the last load left
  }
}

TEST(LoadMsgBaseRecordTest, MissingFileIsReportedNotCreated) {
  TestTree tree;
  MsgBaseRecord r;
  bool present = true;
  EXPECT_EQ(loadMsgBaseRecord(tree.root(), 1, &r, &present), rc::fileNotFound);
  EXPECT_FALSE(present);
  EXPECT_FALSE(fileExists(tree.root() + "/msgbase.brv"));
}

TEST(GroupDataFilePathTest, BlanksAreRemovedAndEmptyMeansSessionMsgDat) {
  MsgBaseRecord r;
  // Only blanks: nothing is left once they are removed, so the session directory's MSG.DAT is
  // used.
  r.dataFilePath = "   ";
  EXPECT_EQ(groupDataFilePath("C:\\SES", r), "C:\\SES\\MSG.DAT");
  // Blanks go from inside the path as well as from its ends, so the directory "G 1" turns into
  // "G1".
  r.dataFilePath = " C:\\G 1\\MSG.DAT ";
  EXPECT_EQ(groupDataFilePath("C:\\SES", r), "C:\\G1\\MSG.DAT");
}

TEST(OpenDataFileTest, CreatesOpensAndReports) {
  TestTree tree;
  OwnedFile file;
  EXPECT_EQ(openDataFile(tree.path("MSG.DAT"), &file), rc::ok);
  EXPECT_TRUE(file.isOpen());
  EXPECT_EQ(openDataFile(tree.path("MSG.DAT"), &file), rc::ok);  // closes first
  EXPECT_TRUE(file.isOpen());
  ConsoleCapture console;
  tree.directory("DIR.DAT");
  EXPECT_NE(openDataFile(tree.path("DIR.DAT"), &file), rc::ok);
  EXPECT_FALSE(file.isOpen());
  EXPECT_NE(openDataFile(tree.path("NO/SUCH/MSG.DAT"), &file), rc::ok);
  EXPECT_FALSE(file.isOpen());
  EXPECT_EQ(console.text(), "Error creating \"" + tree.path("DIR.DAT") + "\" (rc=5)\r\n" +
                                "Error creating \"" + tree.path("NO/SUCH/MSG.DAT") +
                                "\" (rc=3)\r\n");
}

}  // namespace
}  // namespace brv
