// The node sees the host's directories under other names through
// remapdir.<node>, found when reppost is given the full path of its
// system record.
#include <gtest/gtest.h>

#include "tests/reppost/qwk_packet.h"
#include "tests/reppost/standard_host.h"

namespace brv::test {
namespace {

TEST(Remap, DirectoriesOfTheRecordAreRemapped) {
  HostTree tree;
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
  HostTree tree;
  addStandardHost(&tree);
  tree.system.pkt_dir() = "D:\\HOST\\PKT";
  tree.writeSystem();
  RunResult run = tree.runFor(1);
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_NE(run.output.find("Error 15 Changing Directory to \"D:\\HOST\\PKT\""), std::string::npos)
      << run.output;
}

}  // namespace
}  // namespace brv::test
