// REPPOST killed (SIGKILL, with the commands it runs) at a random moment of
// a packet, several times, then run to its end. After every round each
// MSG.DAT holds whole records with their position bytes, each record's text
// file exists with its message's text; the pack script a killed run left is
// run by the next one, and the last run stores only what is still missing,
// so that each message is stored once, and leaves no script, pointer file,
// log or packet behind, with the pointer file packed in its archive.
#include <dirent.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <random>
#include <set>

#include "support/program_run.h"
#include "support/spawned.h"
#include "tests/faults/fault_messages.h"
#include "tests/faults/fault_runs.h"
#include "tests/reppost/standard_host.h"

namespace brv::testing {
namespace {

constexpr int kMessages = 40;
constexpr int kRounds = 6;
const char* const kDataFiles[] = {"BRV/SES/MSG.DAT", "MSG1/MSG.DAT", "MSG2/MSG.DAT"};
const char* const kTextRoots[] = {"BRV/TXT", "MSG1", "MSG2"};

std::string textOf(int n) { return "kill message " + std::to_string(n); }

// Groups 0, 1 and 2 in turn, a new letter each time: the caller's pointer
// file and both scripts are in use, and no name waits for the next second.
std::vector<QwkMessage> packet(int count = kMessages) {
  std::vector<QwkMessage> messages;
  for (int i = 0; i < count; ++i) {
    QwkMessage m = message(static_cast<uint16_t>((i % 3) * 26 + i % 26), "k" + std::to_string(i));
    m.from = "JOHN Q PUBLIC";
    m.lines = {textOf(i)};
    messages.push_back(m);
  }
  return messages;
}

std::vector<std::string> namesIn(const std::string& dir) {
  std::vector<std::string> names;
  if (DIR* handle = opendir(dir.c_str())) {
    while (dirent* entry = readdir(handle)) {
      std::string name = entry->d_name;
      if (name != "." && name != "..") names.push_back(name);
    }
    closedir(handle);
  }
  return names;
}

struct Stored {
  std::map<int, int> copies;  // message number: records holding it
  int textFiles = 0;          // in every text directory
};

// Checks every record of every data file against its text file.
Stored checkConsistent(const ReppostTree& tree) {
  Stored stored;
  for (int g = 0; g < 3; ++g) {
    std::string bytes = tree.readFile(kDataFiles[g]);
    EXPECT_EQ(bytes.size() % MessageRecord::kSize, 0u) << kDataFiles[g];
    std::vector<MessageRecord> records = tree.messages(kDataFiles[g]);
    for (size_t i = 0; i < records.size(); ++i) {
      const MessageRecord& r = records[i];
      EXPECT_EQ(r.positionByte, i % 256) << kDataFiles[g] << " record " << i;
      int n = std::atoi(subjectOf(r).c_str() + 1);
      ++stored.copies[n];
      std::string text =
          tree.readFile(std::string(kTextRoots[g]) + "/" + r.baseLetter + "/" + r.textFileName);
      EXPECT_EQ(text.rfind(textOf(n) + "\r\n", 0), 0u)
          << kDataFiles[g] << " record " << i << " " << r.textFileName;
    }
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
      stored.textFiles +=
          static_cast<int>(namesIn(tree.path(std::string(kTextRoots[g]) + "/" + letter)).size());
    }
  }
  return stored;
}

int recordsIn(const Stored& stored) {
  int count = 0;
  for (const auto& [n, copies] : stored.copies) count += copies;
  return count;
}

TEST(ReppostKill, KilledRunsLeaveWholeRecordsAndTheirScriptsAreFinished) {
  ReppostTree tree;
  addStandardHost(&tree);
  std::map<std::string, std::string> env;
  for (const std::string& entry : hostEnvironment(tree)) {
    env[entry.substr(0, entry.find('='))] = entry.substr(entry.find('=') + 1);
  }
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> moment(20, 400);  // ms into a run of about 500

  for (int round = 0; round < kRounds; ++round) {
    tree.writeReplyPacket("MYBBS", qwkMessageFile("MYBBS", packet()));
    Spawned run = spawn({brv::testing::binDirectory() + "/reppost", tree.systemArgument(), "1"},
                        tree.root(), env, tree.root() + "/run.out");
    usleep(static_cast<useconds_t>(moment(random)) * 1000);
    killGroup(run, SIGKILL);
    int code = waitFor(run);
    SCOPED_TRACE("round " + std::to_string(round) + " ended with " + std::to_string(code));
    Stored stored = checkConsistent(tree);
    // At most the message in flight per killed run has a text file alone.
    EXPECT_LE(stored.textFiles - recordsIn(stored), round + 1);
  }

  // One message more, into group 1: whatever the killed runs stored, the
  // last run opens the pointer file, and so runs the pack script left.
  const int before = recordsIn(checkConsistent(tree));
  tree.writeReplyPacket("MYBBS", qwkMessageFile("MYBBS", packet(kMessages + 1)));
  RunResult last = tree.runFor(1);
  ASSERT_EQ(last.exitCode, 0) << last.output;
  EXPECT_TRUE(contains(last.output,
                       " Summary: " + std::to_string(kMessages + 1 - before) + " messages written"))
      << last.output;
  if (before > 0) {
    EXPECT_TRUE(contains(last.output, std::to_string(before) + " duplicate messages skipped"))
        << last.output;
  }
  Stored stored = checkConsistent(tree);
  for (int n = 0; n <= kMessages; ++n) EXPECT_EQ(stored.copies[n], 1) << n;
  EXPECT_LE(stored.textFiles - recordsIn(stored), kRounds);

  for (const char* gone :
       {"postfini.cmd", "postunzp.cmd", "mp1.ptr", "ID1.TMP", "MYBBS.rep", "MYBBS.MSG"}) {
    EXPECT_FALSE(tree.packetDirHas(gone)) << gone;
  }
  EXPECT_EQ(shell("test \"$(unzip -p '" + tree.path("BRV/PTR/dp1.zip") +
                  "' mp1.ptr | wc -c)\" -eq 66300"),
            0);
}

// A stopped run leaves its message file, u<id>.<minute><tens of seconds>;
// a run within the same ten seconds makes the same name. It must import
// the packet it extracted, never the old file in its place.
TEST(ReppostKill, LeftoverMessageFileOfAStoppedRunIsNotImported) {
  ReppostTree tree;
  addStandardHost(&tree);
  QwkMessage stale = message(0, "stale");
  stale.from = "JOHN Q PUBLIC";
  std::string staleFile = qwkMessageFile("MYBBS", {stale});
  for (int minute = 0; minute < 60; ++minute) {
    for (int tens = 0; tens < 6; ++tens) {
      char name[16];
      std::snprintf(name, sizeof name, "u1.%02d%d", minute, tens);
      tree.writeFile(std::string("BRV/PKT/") + name, staleFile);
    }
  }
  QwkMessage fresh = message(1, "fresh");
  fresh.from = "JOHN Q PUBLIC";
  tree.writeReplyPacket("MYBBS", qwkMessageFile("MYBBS", {fresh}));
  RunResult run = tree.runFor(1);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  std::vector<MessageRecord> records = tree.messages();
  ASSERT_EQ(records.size(), 1u) << run.output;
  EXPECT_EQ(subjectOf(records[0]), "fresh");
  EXPECT_FALSE(tree.packetDirHas("MYBBS.MSG"));
  EXPECT_FALSE(tree.packetDirHas("MYBBS.rep"));
}

}  // namespace
}  // namespace brv::testing
