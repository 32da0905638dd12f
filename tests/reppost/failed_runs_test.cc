// The runs that end with exit code 1 and what each keeps for the sysop:
// a packet that is there but gives no whole message file, a packet of more
// messages than the setting allows and a live segment that is there but
// cannot be mapped keep packet and log, nothing stored; a second run of
// the same caller touches nothing.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <set>

#include "tests/reppost/qwk_message_file.h"
#include "tests/reppost/standard_host.h"

namespace brv::test {
namespace {

bool has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

QwkMessage numbered(int n) {
  QwkMessage m;
  m.subject = "message " + std::to_string(n);
  m.lines = {"Text of message " + std::to_string(n)};
  return m;
}

std::vector<QwkMessage> messages(int count) {
  std::vector<QwkMessage> list;
  for (int n = 0; n < count; ++n) list.push_back(numbered(n));
  return list;
}

// Nothing stored; the packet as it was uploaded in ID1.REP, the log with
// `printed` in ID1.LOG; no packet left under its upload name.
void expectKeptUnimported(const ReppostTree& tree, const RunResult& run,
                          const std::string& uploaded, const std::string& printed) {
  EXPECT_EQ(run.exitCode, 1) << run.output;
  EXPECT_TRUE(has(run.output, printed)) << run.output;
  EXPECT_TRUE(has(run.output,
                  "\aError - nothing stored; the packet is kept as \"C:\\BRV\\PKT\\ID1.REP\" and"
                  " the run log as \"C:\\BRV\\PKT\\ID1.LOG\"\r\n"))
      << run.output;
  EXPECT_TRUE(tree.messages().empty());
  EXPECT_EQ(tree.readUser(1).publicMessageCount, 0);
  EXPECT_FALSE(tree.packetDirHas("MYBBS.rep"));
  EXPECT_FALSE(tree.packetDirHas("ID1.TMP"));
  EXPECT_EQ(tree.readFile("BRV/PKT/ID1.REP"), uploaded);
  EXPECT_TRUE(has(tree.readFile("BRV/PKT/ID1.LOG"), printed));
}

TEST(FailedRuns, APacketThatGivesNoMessageFileIsKept) {
  struct Case {
    const char* what;
    void (*upload)(const ReppostTree&);
    const char* printed;
  };
  const Case cases[] = {
      {"no zip archive",
       [](const ReppostTree& t) { t.writeFile("BRV/PKT/MYBBS.rep", "PK\x03\x04 damaged"); },
       "Error 3 extracting \"MYBBS.rep\"\r\n"},
      {"no such member",
       [](const ReppostTree& t) {
         t.writeFile("work/OTHER.MSG", qwkMessageFile("MYBBS", messages(1)));
         shell("cd " + t.path("work") + " && zip -q " + t.path("BRV/PKT/MYBBS.rep") + " OTHER.MSG");
       },
       "Error - \"MYBBS.rep\" gave no message file \"MYBBS.MSG\" as a whole regular file\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ReppostTree tree;
    addStandardHost(&tree);
    c.upload(tree);
    const std::string uploaded = tree.readFile("BRV/PKT/MYBBS.rep");
    expectKeptUnimported(tree, tree.runFor(1), uploaded, c.printed);
  }
  // Only a packet that is not there at all is the plain "not found" of exit 0.
  ReppostTree tree;
  addStandardHost(&tree);
  RunResult run = tree.runFor(1);
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(has(run.output, "not found!")) << run.output;
  EXPECT_FALSE(tree.packetDirHas("ID1.REP"));
}

TEST(FailedRuns, APacketOfTooManyMessagesIsKeptUntilTheSysopLiftsTheLimit) {
  ReppostTree tree;
  addStandardHost(&tree);
  tree.writeReplyPacket("MYBBS", qwkMessageFile("MYBBS", messages(3)));
  const std::string uploaded = tree.readFile("BRV/PKT/MYBBS.rep");
  RunResult run = tree.run({tree.systemArgument(), "1"}, {{"BRV_REPPOST_MAX_MESSAGES", "2"}});
  expectKeptUnimported(tree, run, uploaded,
                       "Packet holds 3 messages, more than 2 - kept, nothing stored\r\n");
  // The limit is on what the packet holds: as many as allowed pass.
  ReppostTree fits;
  addStandardHost(&fits);
  fits.writeReplyPacket("MYBBS", qwkMessageFile("MYBBS", messages(3)));
  RunResult three = fits.run({fits.systemArgument(), "1"}, {{"BRV_REPPOST_MAX_MESSAGES", "3"}});
  EXPECT_EQ(three.exitCode, 0) << three.output;
  EXPECT_EQ(fits.messages().size(), 3u);
  // As the README tells the sysop: the packet back under its name, the
  // setting 0.
  ASSERT_EQ(shell("mv " + tree.path("BRV/PKT/ID1.REP") + " " + tree.path("BRV/PKT/MYBBS.rep")), 0);
  RunResult again = tree.run({tree.systemArgument(), "1"}, {{"BRV_REPPOST_MAX_MESSAGES", "0"}});
  EXPECT_EQ(again.exitCode, 0) << again.output;
  EXPECT_EQ(tree.messages().size(), 3u);
  EXPECT_EQ(tree.readUser(1).publicMessageCount, 3);
}

TEST(FailedRuns, TheDefaultLimitIsThreeHundredMessages) {
  ReppostTree tree;
  addStandardHost(&tree);
  tree.writeReplyPacket("MYBBS", qwkMessageFile("MYBBS", messages(301)));
  const std::string uploaded = tree.readFile("BRV/PKT/MYBBS.rep");
  expectKeptUnimported(tree, tree.runFor(1), uploaded,
                       "Packet holds 301 messages, more than 300 - kept, nothing stored\r\n");
}

TEST(FailedRuns, ASettingThatIsNoNumberStopsBeforeAnything) {
  for (const char* value : {"many", "-1", "12x", "9999999999"}) {
    SCOPED_TRACE(value);
    ReppostTree tree;
    addStandardHost(&tree);
    tree.writeReplyPacket("MYBBS", qwkMessageFile("MYBBS", messages(1)));
    RunResult run = tree.run({tree.systemArgument(), "1"}, {{"BRV_REPPOST_MAX_MESSAGES", value}});
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_TRUE(has(run.output, "BRV_REPPOST_MAX_MESSAGES is not a number of messages"))
        << run.output;
    EXPECT_TRUE(tree.packetDirHas("MYBBS.rep"));
    EXPECT_FALSE(tree.packetDirHas("ID1.TMP"));
  }
}

// A segment file that is there but cannot be opened (a directory stops
// root too): the caller may be on line, so nothing is written anywhere.
TEST(FailedRuns, ALiveSegmentThatCannotBeMappedStopsBeforeAnyMessage) {
  ReppostTree tree;
  addStandardHost(&tree);
  ASSERT_EQ(mkdir((tree.root() + "/shm/brvsuser.1").c_str(), 0755), 0);
  tree.writeReplyPacket("MYBBS", qwkMessageFile("MYBBS", messages(2)));
  const std::string uploaded = tree.readFile("BRV/PKT/MYBBS.rep");
  const std::string users = tree.readFile("BRV/SES/USER.DAT");
  expectKeptUnimported(tree, tree.runFor(1), uploaded,
                       "Error 5 mapping live segment \"\\sharemem\\brvsuser.1\"\r\n");
  EXPECT_EQ(tree.readFile("BRV/SES/USER.DAT"), users);
  // A segment too small for a record counts as absent, as ever.
  ASSERT_EQ(rmdir((tree.root() + "/shm/brvsuser.1").c_str()), 0);
  tree.writeSegment("brvsuser.1", std::vector<uint8_t>(100, 0));
  ASSERT_EQ(shell("mv " + tree.path("BRV/PKT/ID1.REP") + " " + tree.path("BRV/PKT/MYBBS.rep")), 0);
  RunResult again = tree.runFor(1);
  EXPECT_EQ(again.exitCode, 0) << again.output;
  EXPECT_EQ(tree.readUser(1).publicMessageCount, 2);
}

// Holds byte `id` of REPPOST.LCK as another run would, until killed.
pid_t holdCallerLock(const ReppostTree& tree, uint32_t id) {
  int ready[2];
  if (pipe(ready) != 0) return -1;
  pid_t pid = fork();
  if (pid == 0) {
    int fd = open(tree.path("BRV/PKT/REPPOST.LCK").c_str(), O_RDWR | O_CREAT, 0644);
    struct flock lock = {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = id;
    lock.l_len = 1;
    char done = fd >= 0 && fcntl(fd, F_OFD_SETLK, &lock) == 0 ? 'y' : 'n';
    if (write(ready[1], &done, 1) != 1) _exit(1);
    pause();
    _exit(0);
  }
  close(ready[1]);
  char answer = 'n';
  if (read(ready[0], &answer, 1) != 1 || answer != 'y') pid = -1;
  close(ready[0]);
  return pid;
}

TEST(FailedRuns, AnotherRunOfTheCallerIsWaitedForThenLeftAlone) {
  ReppostTree tree;
  addStandardHost(&tree);
  tree.writeReplyPacket("MYBBS", qwkMessageFile("MYBBS", messages(1)));
  const std::string uploaded = tree.readFile("BRV/PKT/MYBBS.rep");
  tree.writeFile("BRV/PKT/ID1.TMP", "the other run's log");
  shell("mkdir " + tree.path("BRV/PKT/ID1.DIR"));
  pid_t holder = holdCallerLock(tree, 1);
  ASSERT_GT(holder, 0);
  auto start = std::chrono::steady_clock::now();
  RunResult run = tree.runFor(1);
  auto waited = std::chrono::steady_clock::now() - start;
  EXPECT_EQ(run.exitCode, 1) << run.output;
  EXPECT_EQ(run.output,
            "\r\n REPPOST version 9.00\r\n\r\n"
            "Another run is importing the packet of caller 1\r\n");
  EXPECT_GE(waited, std::chrono::seconds(3));  // the suite's wait for a held file
  EXPECT_EQ(tree.readFile("BRV/PKT/MYBBS.rep"), uploaded);
  EXPECT_EQ(tree.readFile("BRV/PKT/ID1.TMP"), "the other run's log");
  EXPECT_TRUE(tree.exists("BRV/PKT/ID1.DIR"));
  EXPECT_FALSE(tree.packetDirHas("ID1.REP"));
  EXPECT_TRUE(tree.messages().empty());
  // Another caller's byte is free: his run goes on (and takes the packet
  // of the system's name).
  RunResult other = tree.runFor(0);
  kill(holder, SIGKILL);
  waitpid(holder, nullptr, 0);
  EXPECT_EQ(other.exitCode, 0) << other.output;
  EXPECT_EQ(tree.messages().size(), 1u);
  EXPECT_TRUE(tree.packetDirHas("REPPOST.LCK"));  // never deleted
}

// A double start by the host: the second run waits for the first and then
// finds no packet, or is refused; either way each message is stored once.
TEST(FailedRuns, TwoRunsOfOneCallerAtOnceStoreEveryMessageOnce) {
  ReppostTree tree;
  addStandardHost(&tree);
  tree.writeReplyPacket("MYBBS", qwkMessageFile("MYBBS", messages(3)));
  auto first = std::async(std::launch::async, [&tree] { return tree.runFor(1); });
  auto second = std::async(std::launch::async, [&tree] { return tree.runFor(1); });
  RunResult runs[] = {first.get(), second.get()};
  int imported = 0, stoodBack = 0;
  for (const RunResult& run : runs) {
    if (has(run.output, " Summary: 3 messages written")) ++imported;
    if ((run.exitCode == 1 && has(run.output, "Another run is importing the packet of caller 1")) ||
        (run.exitCode == 0 && has(run.output, "not found!"))) {
      ++stoodBack;
    }
  }
  EXPECT_EQ(imported, 1) << runs[0].output << runs[1].output;
  EXPECT_EQ(stoodBack, 1) << runs[0].output << runs[1].output;
  std::vector<MessageRecord> records = tree.messages();
  std::set<std::string> subjects;
  for (const MessageRecord& record : records) subjects.insert(record.subject);
  EXPECT_EQ(records.size(), 3u);
  EXPECT_EQ(subjects.size(), 3u);
  EXPECT_EQ(tree.readUser(1).publicMessageCount, 3);
  EXPECT_FALSE(tree.packetDirHas("MYBBS.rep"));
}

}  // namespace
}  // namespace brv::test
