// The node sees the host's directories under other names through
// remapdir.<node>, found when reppost is given the full path of its
// system record.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/reppost/qwk_message_file.h"
#include "tests/reppost/standard_host.h"

namespace brv::testing {
namespace {

TEST(Remap, DirectoriesOfTheRecordAreRemapped) {
  ReppostTree tree;
  addStandardHost(&tree);
  tree.system.ses_dir() = "D:\\HOST\\SES";  // drive D: is not mapped on this node
  tree.system.txt_dir() = "d:\\host\\txt\\";
  tree.system.pkt_dir() = "D:\\HOST\\PKT";
  tree.writeSystem();
  tree.writeFile("BRV/remapdir.1",
                 "; how node 1 sees the host\r\n"
                 "D:\\HOST\\SES = C:\\BRV\\SES\r\n"
                 "D:\\HOST\\TXT\\=C:\\BRV\\TXT\n"
                 "d:\\host\\pkt = C:\\BRV\\PKT\\\r\n");
  tree.writeReplyPacket("MYBBS", qwkMessageFile("MYBBS", {QwkMessage()}));
  RunResult run = tree.runFor(1);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  std::vector<MessageRecord> records = tree.messages();
  ASSERT_EQ(records.size(), 1u) << run.output;
  EXPECT_TRUE(tree.exists("BRV/TXT/A/" + records[0].textFileName));
  EXPECT_EQ(tree.readUser(1).publicMessageCount, 1);
}

TEST(Remap, WithoutRulesTheUnmappedDriveStopsTheRun) {
  ReppostTree tree;
  addStandardHost(&tree);
  tree.system.pkt_dir() = "D:\\HOST\\PKT";
  tree.writeSystem();
  RunResult run = tree.runFor(1);
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_NE(run.output.find("Error 15 Changing Directory to \"D:\\HOST\\PKT\""), std::string::npos)
      << run.output;
}

// A rule whose new directory makes a path too long for its buffer refuses
// that path; it is never used as it was before remapping.
RunResult runWithRules(ReppostTree* tree, const std::string& rules) {
  addStandardHost(tree);
  tree->writeFile("BRV/remapdir.1", rules);
  tree->writeReplyPacket("MYBBS", qwkMessageFile("MYBBS", {QwkMessage()}));
  return tree->runFor(1);
}

std::string longDirectory(size_t length) { return "C:\\" + std::string(length, 'L'); }

TEST(Remap, TextPathTooLongOnceRemappedRefusesTheMessage) {
  ReppostTree tree;
  RunResult run = runWithRules(&tree, "C:\\BRV\\TXT\\A = " + longDirectory(190) + "\r\n");
  EXPECT_NE(run.output.find("is too long once remapped"), std::string::npos) << run.output;
  EXPECT_TRUE(tree.messages().empty()) << run.output;
  EXPECT_TRUE(!tree.exists("BRV/TXT/A") || std::filesystem::is_empty(tree.path("BRV/TXT/A")));
  EXPECT_EQ(tree.readUser(1).publicMessageCount, 0);
}

TEST(Remap, DirectoryTooLongForItsSlotStopsTheRun) {
  ReppostTree tree;
  RunResult run = runWithRules(&tree, "C:\\BRV\\SES = " + longDirectory(70) + "\r\n");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_NE(run.output.find("Error - directory \"C:\\BRV\\SES\" is too long for its slot"),
            std::string::npos)
      << run.output;
  EXPECT_TRUE(tree.messages().empty()) << run.output;
}

TEST(Remap, RunLogPathTooLongOnceRemappedIsNotOpened) {
  ReppostTree tree;
  tree.writeFile("P/keep", "");
  RunResult run =
      runWithRules(&tree, "C:\\BRV\\PKT = C:\\P\r\nC:\\P = " + longDirectory(195) + "\r\n");
  EXPECT_NE(run.output.find("\"C:\\P\\ID1.TMP\" is too long once remapped"), std::string::npos)
      << run.output;
  EXPECT_FALSE(tree.exists("P/ID1.TMP"));
}

}  // namespace
}  // namespace brv::testing
