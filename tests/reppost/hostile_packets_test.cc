// Reply packets built as a hostile caller would: members that are scripts,
// programs, links, device names, climbing names, other callers' files and a
// large filler beside the message file, or a message file that is
// encrypted, a link or a bomb. Only the message file is ever taken; no
// command of the caller runs, no file outside its place changes, nothing of
// the packet stays in pkt_dir, and the sound messages are still imported.
// Packets holding device names run in a mount namespace of their own with
// a scratch /dev, never against the machine's devices.
#include <dirent.h>
#include <gtest/gtest.h>
#include <strings.h>
#include <sys/stat.h>

#include <set>

#include "support/scratch_devices.h"
#include "support/whole_files.h"
#include "tests/reppost/qwk_message_file.h"
#include "tests/reppost/standard_host.h"

namespace brv::test {
namespace {

constexpr size_t kPtrFileSize = 66300;

std::string shellWord(const std::string& text) { return "'" + text + "'"; }

// Runs reppost for caller 1 with a scratch /dev of the tree's own; its
// devices are the same after the run.
RunResult runWithScratchDev(const ReppostTree& tree) {
  std::string dev = tree.root() + "/dev";
  testing::makeScratchDevices(dev);
  std::string before = testing::deviceListing(dev);
  RunResult run = testing::runWithScratchDevices(
      dev, {testing::binDirectory() + "/reppost", tree.systemArgument(), "1"}, tree.root(),
      tree.environment());
  EXPECT_EQ(testing::deviceListing(dev), before);
  return run;
}

bool isCharacterDevice(const char* path) {
  struct stat status;
  return stat(path, &status) == 0 && S_ISCHR(status.st_mode);
}

std::set<std::string> packetDirectory(const ReppostTree& tree) {
  std::set<std::string> names;
  DIR* dir = opendir(tree.path("BRV/PKT").c_str());
  while (dirent* entry = readdir(dir)) {
    std::string name = entry->d_name;
    if (name != "." && name != "..") names.insert(name);
  }
  closedir(dir);
  return names;
}

QwkMessage toConference(uint16_t conference) {
  QwkMessage m;
  m.conference = conference;
  return m;
}

class HostilePackets : public ::testing::Test {
 protected:
  void SetUp() override {
    addStandardHost(&tree);
    work = tree.root() + "/hostile";
    ASSERT_EQ(shell("mkdir -p " + shellWord(work)), 0);
  }
  void TearDown() override {
    EXPECT_TRUE(isCharacterDevice("/dev/null"));
    EXPECT_TRUE(isCharacterDevice("/dev/zero"));
  }

  // Zips the files named in `members` (shell words, relative to the work
  // folder) into C:\BRV\PKT\MYBBS.rep, links stored as links.
  void zipPacket(const std::string& members, const std::string& options = "") {
    std::string archive = tree.path("BRV/PKT/MYBBS.rep");
    ASSERT_EQ(shell("cd " + shellWord(work) + " && zip -q -y " + options + " " +
                    shellWord(archive) + " " + members),
              0);
  }

  void writeWork(const std::string& name, const std::string& contents) {
    testing::writeWholeFile(work + "/" + name, contents);
  }

  std::string userFile() const { return tree.readFile("BRV/SES/USER.DAT"); }

  ReppostTree tree;
  std::string work;
};

// A sound message file among every kind of hostile member; caller 1 (a U
// caller whose pointer archive exists) posts into group 0 and group 2.
TEST_F(HostilePackets, OnlyTheMessageFileIsTakenAndItsMessagesAreImported) {
  const std::string root = tree.root();
  writeWork("MYBBS.MSG", qwkMessageFile("MYBBS", {toConference(0), toConference(2 * 26)}));
  writeWork("postfini.cmd", "echo pwned>C:\\BRV\\pwned.txt\r\n");
  writeWork("CMD.EXE", "#!/bin/sh\ntouch " + shellWord(root + "/cmd-ran") + "\n");
  for (const char* name : {"NUL", "CON", "..\\x", "C:x", "ID2.TMP", "mp2.ptr"}) {
    writeWork(name, "from the packet");
  }
  ASSERT_EQ(shell("cd " + shellWord(work) +
                  " && chmod 755 CMD.EXE && mkdir zz &&"
                  " echo climbing > zz/x && truncate -s 64M FILLER.DAT && ln -s " +
                  shellWord(tree.path("BRV/SES/USER.DAT")) + " mp1.ptr"),
            0);
  zipPacket(
      "MYBBS.MSG postfini.cmd CMD.EXE mp1.ptr NUL CON '..\\x' 'C:x' zz/x ID2.TMP"
      " mp2.ptr FILLER.DAT");
  // "zz/x" becomes "../x", a name Info-ZIP zip would never store.
  std::string packet = tree.readFile("BRV/PKT/MYBBS.rep");
  for (size_t at; (at = packet.find("zz/x")) != std::string::npos;) packet.replace(at, 4, "../x");
  tree.writeFile("BRV/PKT/MYBBS.rep", packet);

  // Other callers' files in pkt_dir, and what a killed run of this caller
  // left in its private directory: a link out to the session directory.
  tree.writeFile("BRV/PKT/ID2.TMP", "log of caller 2");
  tree.writeFile("BRV/PKT/mp2.ptr", "pointers of caller 2");
  tree.writeFile("BRV/PKT/ID1.DIR/left", "left by a killed run");
  ASSERT_EQ(shell("ln -s " + shellWord(tree.path("BRV/SES")) + " " +
                  shellWord(tree.path("BRV/PKT/ID1.DIR/ses"))),
            0);
  std::string pointers(kPtrFileSize, '7');
  testing::writeWholeFile(work + "/mp1.ptr.data", pointers);
  ASSERT_EQ(shell("cd " + shellWord(work) +
                  " && mkdir -p ptr && cp mp1.ptr.data ptr/mp1.ptr && cd ptr"
                  " && zip -q " +
                  shellWord(tree.path("BRV/PTR/dp1.zip")) + " mp1.ptr"),
            0);
  const std::string usersBefore = userFile();

  RunResult run = runWithScratchDev(tree);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find(" Summary: 2 messages written"), std::string::npos) << run.output;
  EXPECT_EQ(tree.messages().size(), 1u);
  EXPECT_EQ(tree.messages("MSG2/MSG.DAT").size(), 1u);

  EXPECT_FALSE(tree.exists("BRV/pwned.txt"));
  EXPECT_FALSE(tree.exists("cmd-ran"));
  EXPECT_FALSE(tree.exists("x"));
  EXPECT_FALSE(tree.exists("BRV/x"));
  // USER.DAT changed only by the caller's two public messages.
  std::string usersAfter = userFile();
  UserRecord caller = tree.readUser(1);
  EXPECT_EQ(caller.publicMessageCount, 2);
  caller.publicMessageCount = 0;
  encode(caller, reinterpret_cast<uint8_t*>(usersAfter.data()) + UserRecord::kSize);
  EXPECT_TRUE(usersAfter == usersBefore);
  EXPECT_TRUE(tree.exists("BRV/SES/USER.DAT"));
  // The pointers went back into their archive as the regular file they were.
  ASSERT_EQ(shell("unzip -p " + shellWord(tree.path("BRV/PTR/dp1.zip")) + " mp1.ptr > " +
                  shellWord(root + "/out.ptr")),
            0);
  EXPECT_TRUE(testing::readWholeFile(root + "/out.ptr") == pointers);
  EXPECT_EQ(tree.readFile("BRV/PKT/ID2.TMP"), "log of caller 2");
  EXPECT_EQ(tree.readFile("BRV/PKT/mp2.ptr"), "pointers of caller 2");
  EXPECT_EQ(packetDirectory(tree), (std::set<std::string>{"ID2.TMP", "REPPOST.LCK", "mp2.ptr"}));
}

// A message file that cannot be taken ends the run before any message:
// exit 1, nothing stored, the packet kept as ID<id>.REP for the sysop
// (never left as an upload the caller's next one replaces), nothing of it
// left in pkt_dir.
TEST_F(HostilePackets, AMessageFileThatCannotBeTakenKeepsThePacket) {
  struct Case {
    const char* what;
    std::string prepare;  // shell commands in the work folder
    std::string options;  // zip's
  };
  const Case cases[] = {
      {"encrypted", "", "-P secret"},
      {"link to USER.DAT",
       "rm MYBBS.MSG && ln -s " + shellWord(tree.path("BRV/SES/USER.DAT")) + " MYBBS.MSG", ""},
      {"directory", "rm MYBBS.MSG && mkdir MYBBS.MSG && echo x > MYBBS.MSG/inner", ""},
      // Beyond the file size bound the archiver fails instead of filling
      // the disk.
      {"bomb", "truncate -s 300M MYBBS.MSG", "-1"},
  };
  const std::string usersBefore = userFile();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(shell("rm -rf " + shellWord(work) + "/* " + shellWord(tree.path("BRV/PKT")) + "/*"),
              0);
    writeWork("MYBBS.MSG", qwkMessageFile("MYBBS", {QwkMessage()}));
    writeWork("NUL", "beside the message file");
    if (!c.prepare.empty()) {
      ASSERT_EQ(shell("cd " + shellWord(work) + " && " + c.prepare), 0);
    }
    zipPacket("MYBBS.MSG NUL", c.options);
    const std::string uploaded = tree.readFile("BRV/PKT/MYBBS.rep");
    RunResult run = runWithScratchDev(tree);
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("Error - nothing stored; the packet is kept as"), std::string::npos)
        << run.output;
    EXPECT_TRUE(tree.messages().empty());
    EXPECT_TRUE(userFile() == usersBefore);
    EXPECT_EQ(tree.readFile("BRV/PKT/ID1.REP"), uploaded);
    EXPECT_EQ(packetDirectory(tree), (std::set<std::string>{"ID1.LOG", "ID1.REP", "REPPOST.LCK"}));
  }
}

}  // namespace
}  // namespace brv::test
