// qwkpack builds message files, reply packets and QWK packets that read
// back block by block as the importer reads them, and lists them again.
#include <gtest/gtest.h>

#include "hostdata/qwk_block.h"
#include "tests/hosttools/tool_run.h"
#include "tools/runtime/archive/zip_archive.h"

namespace brv {
namespace {

using testing::readWholeFile;
using testing::runTool;
using testing::ScratchDir;
using testing::writeFile;

// The second message leaves out the status and the text. Its conference, 0x2005, needs both bytes
// of the field: cut to eight bits it would read back as 5.
const char* const kMessages =
    "bbs MYBBS\n"
    "message status=* to=SYSOP from=\"JOHN Q PUBLIC\" subject=Hello conf=3 date=12-20-26 "
    "time=14:30 <<END\n"
    "First line\n"
    "\n"
    "Third line\n"
    "END\n"
    "message to=ALL from=ANN subject=Empty conf=0x2005 date=12-21-26 time=08:00\n";

// Four blocks are expected: the one with the BBS id, a header and one text block for the first
// message, and a header alone for the second. A header counts itself in blockCount, hence 2 and 1.
void expectImportable(const std::string& file) {
  // The fixed offsets below need all 512 bytes. A failed ASSERT leaves only this helper, so the
  // calling test goes on.
  ASSERT_EQ(file.size(), 4u * 128);
  EXPECT_EQ(file.substr(0, 128), "MYBBS" + std::string(123, ' '));
  QwkBlock first, second;
  decode(reinterpret_cast<const uint8_t*>(file.data() + 128), &first);
  EXPECT_EQ(first.status, '*');
  EXPECT_EQ(first.to, "SYSOP" + std::string(20, ' '));
  EXPECT_EQ(first.blockCount, "2     ");
  EXPECT_EQ(first.conference, 3);
  // One 0xE3 byte ends each line, so the empty line shows as two in a row: 10 + 2 + 10 + 1 bytes
  // of text, then the first padding blank, make 24.
  EXPECT_EQ(file.substr(256, 24), "First line\xE3\xE3Third line\xE3 ");
  decode(reinterpret_cast<const uint8_t*>(file.data() + 384), &second);
  EXPECT_EQ(second.blockCount, "1     ");
  EXPECT_EQ(second.conference, 0x2005);
}

TEST(QwkpackTool, MessageFileAndPackets) {
  ScratchDir dir;
  writeFile(dir.file("in.txt"), kMessages);
  // BRV_DRIVE_P maps drive P: to the scratch directory, so P:\MYBBS.MSG turns up there as
  // MYBBS.MSG.
  std::vector<std::pair<std::string, std::string>> env = {{"BRV_DRIVE_P", dir.path()}};
  ASSERT_EQ(runTool("qwkpack", {"msg", "in.txt", "P:\\MYBBS.MSG"}, dir.path(), env).exitCode, 0);
  expectImportable(readWholeFile(dir.file("MYBBS.MSG")));
  struct Packet {
    const char* kind;
    const char* name;
    const char* member;
  } packets[] = {{"rep", "MYBBS.REP", "MYBBS.MSG"}, {"qwk", "MYBBS.QWK", "MESSAGES.DAT"}};
  // Both kinds wrap the same message file and differ in the name of its one member, so the same
  // block check serves both.
  for (const Packet& p : packets) {
    auto run = runTool("qwkpack", {p.kind, "in.txt", p.name}, dir.path());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::vector<ArchiveMember> members;
    std::string error;
    ASSERT_TRUE(unpackZip(dir.file(p.name), &members, &error)) << error;
    ASSERT_EQ(members.size(), 1u);
    EXPECT_EQ(members[0].name, p.member);
    expectImportable(members[0].bytes);
  }
}

TEST(QwkpackTool, ListingBuildsTheSamePacket) {
  ScratchDir dir;
  writeFile(dir.file("in.txt"), kMessages);
  ASSERT_EQ(runTool("qwkpack", {"rep", "in.txt", "MYBBS.REP"}, dir.path()).exitCode, 0);
  auto list = runTool("qwkpack", {"list", "MYBBS.REP"}, dir.path());
  ASSERT_EQ(list.exitCode, 0) << list.output;
  EXPECT_NE(list.output.find("subject=Hello"), std::string::npos) << list.output;
  // The listing goes back in as input. Equal message files then show that it kept everything the
  // blocks hold.
  writeFile(dir.file("again.txt"), list.output);
  ASSERT_EQ(runTool("qwkpack", {"msg", "again.txt", "again.msg"}, dir.path()).exitCode, 0);
  ASSERT_EQ(runTool("qwkpack", {"msg", "in.txt", "first.msg"}, dir.path()).exitCode, 0);
  EXPECT_EQ(readWholeFile(dir.file("again.msg")), readWholeFile(dir.file("first.msg")));
}

TEST(QwkpackTool, RefusesBadInput) {
  ScratchDir dir;
  // The bad conference stands on the second line, which is the 2 in the expected "bad.txt:2".
  writeFile(dir.file("bad.txt"), "bbs X\nmessage conf=-1\n");
  writeFile(dir.file("short.msg"), std::string(100, ' '));
  auto bad = runTool("qwkpack", {"msg", "bad.txt", "out.msg"}, dir.path());
  EXPECT_EQ(bad.exitCode, 1);
  EXPECT_EQ(bad.output, "qwkpack: bad.txt:2: conf must lie between 0 and 65535, not -1\n");
  auto shortFile = runTool("qwkpack", {"list", "short.msg"}, dir.path());
  EXPECT_EQ(shortFile.exitCode, 1);
  EXPECT_NE(shortFile.output.find("whole number of 128-byte blocks"), std::string::npos);
  EXPECT_EQ(runTool("qwkpack", {"zip", "bad.txt", "x"}, dir.path()).exitCode, 1);
}

}  // namespace
}  // namespace brv
