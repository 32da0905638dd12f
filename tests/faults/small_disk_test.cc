// A full small file system under a data file: the records that fit the
// last page go in whole, the one cut at the page end is taken back, every
// later one is refused and uncounted; DISKSCAN's listing fails with 112.
// Only mounting the file system may be refused (it needs root); that skips
// these cases and nothing else.
#include "tests/faults/small_disk.h"

#include <gtest/gtest.h>

#include "tests/diskscan/diskscan_fixture.h"
#include "tests/faults/earlier_records.h"
#include "tests/faults/fault_messages.h"
#include "tests/faults/fault_runs.h"
#include "tests/listload/listload_fixture.h"
#include "tests/reppost/standard_host.h"

namespace brv::testing {
namespace {

constexpr uint32_t kPage = 4096;

TEST(SmallDisk, ReppostStoresWhatFitsAndNoHalfRecord) {
  ReppostTree tree;
  addStandardHost(&tree);
  tree.groups[1].dataFilePath = "C:\\FULL\\MSG.DAT";
  tree.writeMsgBase();
  SmallDisk disk(tree.path("FULL"));
  if (!disk.mounted()) GTEST_SKIP() << disk.why();
  tree.writeFile("FULL/MSG.DAT", earlierMessages(10));
  disk.fill();
  std::vector<QwkMessage> messages;
  for (int i = 0; i < 6; ++i)
    messages.push_back(message(static_cast<uint16_t>(26 + i), "m" + std::to_string(i)));
  tree.writeReplyPacket("MYBBS", qwkMessageFile("MYBBS", messages));
  const int fit = kPage / MessageRecord::kSize - 10;  // 4 more in the last page

  RunResult run = tree.runFor(0);
  EXPECT_EQ(run.exitCode, 1) << run.output;  // the packet is kept for the others
  EXPECT_TRUE(contains(run.output, "Error 112 adding message record to \"C:\\FULL\\MSG.DAT\""))
      << run.output;
  EXPECT_TRUE(contains(run.output, " Summary: " + std::to_string(fit) + " messages written"))
      << run.output;
  std::vector<MessageRecord> records = tree.messages("FULL/MSG.DAT");
  EXPECT_EQ(tree.readFile("FULL/MSG.DAT").size(), (10u + fit) * MessageRecord::kSize);
  ASSERT_EQ(records.size(), 10u + fit);
  for (size_t i = 0; i < records.size(); ++i) EXPECT_EQ(records[i].positionByte, i);
  for (int i = 0; i < fit; ++i) EXPECT_EQ(subjectOf(records[10 + i]), "m" + std::to_string(i));
  int textFiles = 0;
  for (char letter = 'A'; letter < 'A' + 6; ++letter) {
    textFiles += filesIn(tree, std::string("MSG1/") + letter);
  }
  EXPECT_EQ(textFiles, fit);
  EXPECT_EQ(tree.readUser(0).publicMessageCount, fit);
}

// The run log lies in the packet directory: with one page left there the
// extracted message file takes it, and the log's first write fails.
TEST(SmallDisk, ReppostGivesUpALogThatTakesNoMore) {
  ReppostTree tree;
  addStandardHost(&tree);
  SmallDisk disk(tree.path("BRV/PKT"));
  if (!disk.mounted()) GTEST_SKIP() << disk.why();
  tree.writeReplyPacket("MYBBS", qwkMessageFile("MYBBS", {message(0, "a"), message(1, "b")}));
  disk.fill(1);
  RunResult run = tree.runFor(0);
  EXPECT_EQ(run.exitCode, 0) << run.output;
  const std::string failed = "Error 112 writing log file \"C:\\BRV\\PKT\\ID0.TMP\"\r\n";
  size_t at = run.output.find(failed);
  EXPECT_NE(at, std::string::npos) << run.output;
  EXPECT_EQ(run.output.find(failed, at + 1), std::string::npos) << run.output;  // once
  EXPECT_TRUE(contains(run.output, " Summary: 2 messages written")) << run.output;
  EXPECT_EQ(tree.messages().size(), 2u);
  EXPECT_FALSE(tree.packetDirHas("ID0.TMP"));
}

}  // namespace
}  // namespace brv::testing

namespace brv::testing {
namespace {

class SmallDiskListload : public ListloadTest {};

TEST_F(SmallDiskListload, StoresWhatFitsAndCountsNothingElse) {
  writeFileBase(ses + "/filebase.brv", {fileBase(true, "C:\\FULL\\FILES.DAT")});
  SmallDisk disk(drive + "/FULL");
  if (!disk.mounted()) GTEST_SKIP() << disk.why();
  writeBytes(drive + "/FULL/FILES.DAT", earlierFiles(10));
  disk.fill();
  std::string listing = header("1");
  for (int i = 0; i < 15; ++i) listing += fileLine("F" + std::to_string(i) + ".TXT", 1);
  const int fit = 4096 / FileRecord::kSize - 10;  // 12 more in the last page

  RunResult run = load(listing);
  EXPECT_EQ(run.exitCode, 1) << run.output;
  EXPECT_TRUE(contains(run.output, "Error 112 adding \"F12.TXT\" to \"C:\\FULL\\FILES.DAT\""))
      << run.output;
  EXPECT_TRUE(contains(
      run.output, "Summary: " + std::to_string(fit) + " FileNames successfully processed\r\n\a" +
                      std::to_string(15 - fit) + " FileNames could not be written"))
      << run.output;
  std::vector<FileRecord> records = readFileRecords(drive + "/FULL/FILES.DAT");
  EXPECT_EQ(readBytes(drive + "/FULL/FILES.DAT").size(), (10u + fit) * FileRecord::kSize);
  ASSERT_EQ(records.size(), 10u + fit);
  for (size_t i = 0; i < records.size(); ++i) EXPECT_EQ(records[i].positionByte, i);
  EXPECT_EQ(records.back().fileName, "F" + std::to_string(fit - 1) + ".TXT");
}

class SmallDiskDiskscan : public DiskscanTest {};

TEST_F(SmallDiskDiskscan, ListingOnAFullDiskIsAnError) {
  writeBytes(drive + "/A.TXT", "x");
  SmallDisk disk(work);
  if (!disk.mounted()) GTEST_SKIP() << disk.why();
  disk.fill();
  RunResult run = scan({"F"});
  EXPECT_EQ(run.exitCode, 1) << run.output;
  EXPECT_TRUE(contains(run.output, "Error 112 writing to output file\r\n")) << run.output;
  EXPECT_FALSE(contains(run.output, "Summary")) << run.output;
}

}  // namespace
}  // namespace brv::testing
