// A full QWK packet converted to a reply packet and imported with the
// override; a failed conversion keeps the QWK packet.
#include <gtest/gtest.h>

#include <fstream>

#include "tests/reppost/qwk_message_file.h"
#include "tests/reppost/standard_host.h"

namespace brv::test {
namespace {

void writeQwkPacket(const ReppostTree& tree, const std::string& name, const std::string& messages) {
  std::string work = tree.root() + "/qwkwork";
  shell("mkdir -p '" + work + "'");
  std::ofstream(work + "/MESSAGES.DAT", std::ios::binary) << messages;
  std::ofstream(work + "/CONTROL.DAT") << "Other BBS\r\n";
  shell("cd '" + work + "' && zip -q '" + tree.path("BRV/PKT/" + name) +
        "' MESSAGES.DAT CONTROL.DAT");
}

TEST(Conversion, QwkPacketIsConvertedAndImported) {
  ReppostTree tree;
  addStandardHost(&tree);
  tree.writeFile("BRV/SES/QWK.MAP", "BBSID: MYBBS\r\n1=0:Z\r\nBBSID: MYPACK\r\n1=2:C\r\n");
  QwkMessage m;
  m.from = "Somebody Elsewhere";
  m.to = "MARY ANN SMITH";
  m.conference = 1;
  writeQwkPacket(tree, "MyPack.QWK", qwkMessageFile("Produced by Other BBS", {m}));
  RunResult run = tree.runFor(0, "MyPack.QWK");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  // The system's own packet, tried first, is simply not there.
  EXPECT_EQ(run.output.find("the packet is kept"), std::string::npos) << run.output;
  std::vector<MessageRecord> records = tree.messages("MSG2/MSG.DAT");
  ASSERT_EQ(records.size(), 1u) << run.output;
  EXPECT_EQ(records[0].baseLetter, 'C');
  EXPECT_EQ(records[0].senderName, "Somebody Elsewhere");  // outside mail
  EXPECT_EQ(records[0].recipientId, 2);
  // Only MESSAGES.DAT was taken out of the QWK packet, in a private
  // directory that is gone again.
  for (const char* gone : {"MyPack.QWK", "mypack.REP", "mypack.MSG", "MESSAGES.DAT", "ID0.TMP",
                           "CONTROL.DAT", "ID0.DIR"}) {
    EXPECT_FALSE(tree.packetDirHas(gone)) << gone;
  }
}

TEST(Conversion, FailedConversionKeepsTheQwkPacket) {
  ReppostTree tree;
  addStandardHost(&tree);
  tree.writeFile("BRV/PKT/broken.qwk", "this is no zip archive");
  RunResult run = tree.runFor(0, "broken.qwk");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("\"broken.QWK\" could not be converted"), std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("not found!"), std::string::npos) << run.output;
  EXPECT_TRUE(tree.packetDirHas("broken.qwk"));
}

// An old .REP of the same name that the archiver cannot update proves
// nothing: the .QWK stays, and the run says the conversion failed. The
// damaged .REP is there, so it is kept for the sysop (exit code 1).
TEST(Conversion, DamagedOldReplyPacketKeepsTheQwkPacket) {
  ReppostTree tree;
  addStandardHost(&tree);
  QwkMessage m;
  m.from = "Somebody Elsewhere";
  writeQwkPacket(tree, "MyPack.QWK", qwkMessageFile("Produced by Other BBS", {m}));
  const std::string damaged = "PK\x03\x04 not really an archive";
  tree.writeFile("BRV/PKT/mypack.REP", damaged);
  RunResult run = tree.runFor(0, "MyPack.QWK");
  EXPECT_EQ(run.exitCode, 1) << run.output;
  EXPECT_NE(run.output.find("\"mypack.QWK\" could not be converted to \"mypack.REP\";"
                            " the QWK packet is kept"),
            std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("Error 3 extracting \"mypack.rep\"\r\n"), std::string::npos)
      << run.output;
  EXPECT_TRUE(tree.packetDirHas("MyPack.QWK"));
  EXPECT_EQ(tree.readFile("BRV/PKT/ID0.REP"), damaged);
  EXPECT_TRUE(tree.messages().empty());
  for (const char* gone : {"mypack.MSG", "MESSAGES.DAT", "CONTROL.DAT", "ID0.DIR"}) {
    EXPECT_FALSE(tree.packetDirHas(gone)) << gone;
  }
}

}  // namespace
}  // namespace brv::test
