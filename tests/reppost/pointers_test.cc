// A U caller's pointers of the extended groups: mp<id>.ptr made with
// defaults, packed into dp<id>.zip by postfini.cmd, unpacked again by
// postunzp.cmd on the next run; other callers touch no pointer file.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "tests/reppost/qwk_message_file.h"
#include "tests/reppost/standard_host.h"

namespace brv::test {
namespace {

constexpr size_t kPtrFileSize = 66300;

QwkMessage inBase(int baseIndex) {
  QwkMessage m;
  m.conference = static_cast<uint16_t>(baseIndex);
  return m;
}

class Pointers : public ::testing::Test {
 protected:
  void SetUp() override {
    addStandardHost(&tree);
    tree.addGroup(3);
    tree.addGroup(7);
    tree.writeMsgBase();
  }

  std::string archived(uint32_t id) {
    std::string out = tree.root() + "/unzipped.ptr";
    std::string archive = tree.path("BRV/PTR/dp" + std::to_string(id) + ".zip");
    if (shell("unzip -p '" + archive + "' mp" + std::to_string(id) + ".ptr > '" + out + "'") != 0) {
      return "";
    }
    std::ifstream in(out, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  void expectNoScriptsOrPointerFile(uint32_t id) {
    for (const std::string& name : {"mp" + std::to_string(id) + ".ptr", std::string("postfini.cmd"),
                                    std::string("postunzp.cmd")}) {
      EXPECT_FALSE(tree.packetDirHas(name)) << name;
    }
  }

  // Caller 1's archive, every entry naming its own group and letter; the
  // pointer file it holds.
  std::string writeNumberedArchive() {
    std::string file;
    for (int g = 1; g <= 255; ++g) {
      for (int l = 0; l < 26; ++l) {
        char entry[11];
        std::snprintf(entry, sizeof entry, "%03d%c%06d", g, 'A' + l, g * 26 + l);
        file += entry;
      }
    }
    std::string work = tree.root() + "/ptrwork";
    shell("mkdir -p '" + work + "'");
    std::ofstream(work + "/mp1.ptr", std::ios::binary) << file;
    shell("cd '" + work + "' && zip -q '" + tree.path("BRV/PTR/dp1.zip") + "' mp1.ptr");
    return file;
  }

  ReppostTree tree;
};

TEST_F(Pointers, FirstRunCreatesDefaultsAndPacksThem) {
  tree.writeReplyPacket("MYBBS", qwkMessageFile("MYBBS", {inBase(26)}));  // group 1, A
  RunResult run = tree.runFor(1);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  ASSERT_EQ(tree.messages("MSG1/MSG.DAT").size(), 1u);
  std::string pointers = archived(1);
  ASSERT_EQ(pointers.size(), kPtrFileSize) << run.output;
  std::string expected;
  for (int i = 0; i < 255 * 26; ++i) expected += "30F1036600";  // 03/15/1996 14:30
  EXPECT_EQ(pointers, expected);
  expectNoScriptsOrPointerFile(1);
}

TEST_F(Pointers, NextRunUnpacksAlternatesGroupsAndPacksBack) {
  std::string file = writeNumberedArchive();
  ASSERT_EQ(file.size(), kPtrFileSize);
  tree.writeReplyPacket("MYBBS", qwkMessageFile("MYBBS", {inBase(3 * 26 + 2), inBase(7 * 26 + 4),
                                                          inBase(3 * 26 + 5), inBase(0)}));
  RunResult run = tree.runFor(1);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(tree.messages("MSG3/MSG.DAT").size(), 2u);
  EXPECT_EQ(tree.messages("MSG7/MSG.DAT").size(), 1u);
  EXPECT_EQ(archived(1), file);  // every group written back where it was read
  expectNoScriptsOrPointerFile(1);
}

// The last message selects group 7 but is not stored (no text): the end of
// the run writes the pointers it holds back to group 3, where they came
// from, and leaves group 7's alone.
TEST_F(Pointers, AMessageNotStoredLeavesItsGroupsPointersAlone) {
  std::string file = writeNumberedArchive();
  QwkMessage empty = inBase(7 * 26 + 4);
  empty.blockCount = "1";
  tree.writeReplyPacket("MYBBS", qwkMessageFile("MYBBS", {inBase(3 * 26 + 2), empty}));
  RunResult run = tree.runFor(1);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(tree.messages("MSG3/MSG.DAT").size(), 1u);
  EXPECT_EQ(tree.messages("MSG7/MSG.DAT").size(), 0u);
  EXPECT_EQ(archived(1), file);
}

// A run that stopped early left its pack script and pointer file; the next
// run that needs the pointers packs them first, then unpacks them again.
// A leftover postfini.cmd runs only when it is exactly a script this
// program writes; one with a line of its own is removed unrun. The pointer
// file it should have packed is then packed by the run's own script.
TEST_F(Pointers, LeftoverPackScriptRunsFirstOnlyWhenItIsOurs) {
  const std::string ours =
      "@echo off >nul\r\nC: >nul\r\ncd C:\\BRV\\PKT >nul\r\n"
      "C:\\BRV\\ARC\\pkzip2.exe -u C:\\BRV\\PTR\\dp1.zip mp1.ptr >nul\r\n"
      "del mp1.ptr >nul\r\nC: >nul\r\ncd C:\\BRV >nul\r\n"
      "del C:\\BRV\\PKT\\postfini.cmd >nul\r\nexit >nul\r\n";
  std::string foreign = ours;
  foreign.insert(foreign.find("C: >nul\r\ncd C:\\BRV >nul"), "echo ran>C:\\BRV\\ran.txt\r\n");
  struct Case {
    std::string script;
    bool runs;
  };
  for (const Case& c : {Case{ours, true}, Case{foreign, false}}) {
    SCOPED_TRACE(c.runs ? "ours" : "foreign");
    std::string file(kPtrFileSize, '7');
    tree.writeFile("BRV/PKT/mp1.ptr", file);
    tree.writeFile("BRV/PKT/postfini.cmd", c.script);
    QwkMessage message = inBase(2 * 26);
    message.lines = {c.runs ? "After our script" : "After a foreign script"};  // no duplicate
    tree.writeReplyPacket("MYBBS", qwkMessageFile("MYBBS", {message}));
    RunResult run = tree.runFor(1);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_FALSE(tree.exists("BRV/ran.txt"));
    bool refused = run.output.find(
                       "\"C:\\BRV\\PKT\\postfini.cmd\" is not a pack script of"
                       " this program: removed, not run") != std::string::npos;
    EXPECT_EQ(refused, !c.runs) << run.output;
    EXPECT_EQ(archived(1), file);
    expectNoScriptsOrPointerFile(1);
  }
}

// After the unpack script the run moves to pgm_dir; a pgm_dir that is not
// there is said, and the run goes on where it is (every path it uses names
// its directory), its pointers unpacked and packed back.
TEST_F(Pointers, AProgramDirectoryThatIsNotThereIsSaid) {
  std::string file = writeNumberedArchive();
  tree.system.pgm_dir() = "C:\\NOPGM";
  tree.writeSystem();
  tree.writeReplyPacket("MYBBS", qwkMessageFile("MYBBS", {inBase(3 * 26 + 2)}));
  RunResult run = tree.runFor(1);
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("Error 3 Changing Directory to \"C:\\NOPGM\"\r\n"), std::string::npos)
      << run.output;
  EXPECT_EQ(tree.messages("MSG3/MSG.DAT").size(), 1u);
  EXPECT_EQ(archived(1), file);
}

// An archive that gives no pointer file (its member encrypted, which the
// archiver skips) may still hold the caller's pointers: no file of
// defaults is made and packed over them; the run says so and keeps its log.
TEST_F(Pointers, AnArchiveThatGivesNoPointerFileIsLeftAsItIs) {
  std::string work = tree.root() + "/ptrwork";
  shell("mkdir -p '" + work + "'");
  std::ofstream(work + "/mp1.ptr", std::ios::binary) << std::string(kPtrFileSize, '7');
  shell("cd '" + work + "' && zip -q -P secret '" + tree.path("BRV/PTR/dp1.zip") + "' mp1.ptr");
  const std::string archive = tree.readFile("BRV/PTR/dp1.zip");
  tree.writeReplyPacket("MYBBS", qwkMessageFile("MYBBS", {inBase(3 * 26), inBase(7 * 26)}));
  RunResult run = tree.runFor(1);
  EXPECT_EQ(run.exitCode, 1) << run.output;
  EXPECT_NE(run.output.find("<< Error - \"C:\\BRV\\PTR\\dp1.zip\" gave no MsgPtr File"
                            " \"C:\\BRV\\PKT\\mp1.ptr\"; it is left as it is >>\r\n"),
            std::string::npos)
      << run.output;
  EXPECT_EQ(tree.messages("MSG3/MSG.DAT").size(), 1u);
  EXPECT_EQ(tree.messages("MSG7/MSG.DAT").size(), 1u);
  EXPECT_EQ(tree.readFile("BRV/PTR/dp1.zip"), archive);
  EXPECT_FALSE(tree.packetDirHas("MYBBS.rep"));
  EXPECT_TRUE(tree.packetDirHas("ID1.LOG"));
  EXPECT_FALSE(tree.packetDirHas("mp1.ptr"));
}

TEST_F(Pointers, GroupZeroOnlyWritesNoScripts) {
  tree.writeReplyPacket("MYBBS", qwkMessageFile("MYBBS", {inBase(0), inBase(3)}));
  ASSERT_EQ(tree.runFor(1).exitCode, 0);
  EXPECT_FALSE(tree.exists("BRV/PTR/dp1.zip"));
  expectNoScriptsOrPointerFile(1);
}

TEST_F(Pointers, OtherAccountsTouchNoPointerFile) {
  for (uint32_t caller : {0u, 2u}) {  // S and M accounts
    QwkMessage m = inBase(26);
    m.from = caller == 0 ? "/0" : "/2";
    tree.writeReplyPacket("MYBBS", qwkMessageFile("MYBBS", {m}));
    RunResult run = tree.runFor(caller);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_FALSE(tree.exists("BRV/PTR/dp" + std::to_string(caller) + ".zip"));
    expectNoScriptsOrPointerFile(caller);
  }
  EXPECT_EQ(tree.messages("MSG1/MSG.DAT").size(), 2u);
}

TEST_F(Pointers, NonUCallersPointerMovesToHisMessage) {
  QwkMessage m = inBase(1);
  m.from = "/2";
  tree.writeReplyPacket("MYBBS", qwkMessageFile("MYBBS", {m}));
  ASSERT_EQ(tree.runFor(2).exitCode, 0);
  std::vector<MessageRecord> records = tree.messages();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(tree.readUser(2).lastMessagePointers[1], records[0].textFileName);
  EXPECT_EQ(tree.readUser(1).lastMessagePointers[1], "");
}

}  // namespace
}  // namespace brv::test
