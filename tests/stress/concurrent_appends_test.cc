// Eight processes at once on one host: REPPOST for four callers on four
// nodes (each its own brvsinit.<n> and packet directory, every group's
// records going to the one MSG.DAT), three LISTLOAD runs into FILE.DAT, and
// a host stand-in appending to both the whole time. Afterwards every record
// is there exactly once, whole, with its position byte, and agrees with the
// packet, the listing or the text file it came from. And eight LISTLOAD
// runs alone on one FILE.DAT, whose appends all contend for its end.
//
// BRV_STRESS_SCALE (default 1) multiplies the number of records.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "support/program_run.h"
#include "support/shared_mounts.h"
#include "support/spawned.h"
#include "tests/stress/stress_host.h"
#include "tests/stress/stress_records.h"

namespace brv::test {
namespace {

using brv::testing::spawn;
using brv::testing::Spawned;

std::string hostDir(const ReppostTree& tree) { return tree.root() + "/c"; }

class ConcurrentAppends : public ::testing::Test {
 protected:
  void build(const Scale& sizes) {
    s = sizes;
    buildHost(&tree, s);
    // On a shared volume the data files are there before the nodes append,
    // as on a running host: a file that the appenders of two GlusterFS
    // clients create at the same moment loses records.
    if (brv::testing::onSecondMount(tree.root()) != tree.root()) {
      for (const char* data : {"BRV/SES/FILE.DAT", "BRV/SES/MSG.DAT"}) tree.writeFile(data, "");
    }
  }

  // Program `n`'s environment: every second program runs on the other
  // machine when the tree lies on a shared volume.
  static std::string seenBy(int n, const std::string& path) {
    return n % 2 == 0 ? brv::testing::onSecondMount(path) : path;
  }
  std::map<std::string, std::string> environment(int n) const {
    // A scaled-up packet may hold more messages than one run takes by default.
    return {{"BRV_DRIVE_C", seenBy(n, hostDir(tree))},
            {"BRV_SHAREMEM", tree.root() + "/shm"},
            {"TZ", "UTC"},
            {"BRV_REPPOST_MAX_MESSAGES", "0"}};
  }

  // Starts everything, waits for the programs, then stops the host.
  void runAll() {
    std::string ses = tree.path("BRV/SES");
    host = spawn({BRV_HOST_APPENDER, ses + "/MSG.DAT", ses + "/FILE.DAT",
                  std::to_string(s.hostRecords), tree.root() + "/STOP"},
                 tree.root(), environment(1), tree.root() + "/host.out");
    for (int node = 1; node <= s.nodes; ++node) {
      posts.push_back(
          spawn({brv::testing::binDirectory() + "/reppost",
                 "C:\\BRV\\brvsinit." + std::to_string(node), std::to_string(callerId(node))},
                seenBy(node, tree.root()), environment(node),
                tree.root() + "/reppost" + std::to_string(node) + ".out"));
    }
    startLoaders();
    for (size_t i = 0; i < posts.size(); ++i) postCodes.push_back(waitFor(posts[i]));
    waitForLoaders();
    tree.writeFile("../STOP", "");
    hostCode = waitFor(host);
    hostRecords = -1;
    std::sscanf(outputOf(host).c_str(), "appended %d", &hostRecords);
  }

  void startLoaders() {
    for (int loader = 1; loader <= s.loaders; ++loader) {
      loads.push_back(spawn({brv::testing::binDirectory() + "/listload", "LIST.TXT"},
                            seenBy(loader, tree.path("LL" + std::to_string(loader))),
                            environment(loader),
                            tree.root() + "/listload" + std::to_string(loader) + ".out"));
    }
  }
  void waitForLoaders() {
    for (size_t i = 0; i < loads.size(); ++i) loadCodes.push_back(waitFor(loads[i]));
  }

  void checkRuns();
  void checkLoaderRuns();
  void checkMessages();
  void checkFileRecords();

  Scale s;
  ReppostTree tree;
  Spawned host;
  std::vector<Spawned> posts, loads;
  std::vector<int> postCodes, loadCodes;
  int hostCode = -1;
  int hostRecords = -1;
};

// The record's bytes after the position byte are exactly the stand-in's.
bool sameAfterPositionByte(const std::array<uint8_t, MessageRecord::kSize>& raw,
                           const MessageRecord& expected) {
  uint8_t bytes[MessageRecord::kSize];
  encode(expected, bytes);
  return std::equal(raw.begin() + 1, raw.end(), bytes + 1);
}

// Every program ended well and said so.
void ConcurrentAppends::checkRuns() {
  for (size_t i = 0; i < posts.size(); ++i) {
    std::string out = outputOf(posts[i]);
    EXPECT_EQ(postCodes[i], 0) << out;
    EXPECT_NE(out.find(" Summary: " + std::to_string(s.messagesPerNode) + " messages written"),
              std::string::npos)
        << out;
    EXPECT_EQ(out.find("Error"), std::string::npos) << out;
  }
  checkLoaderRuns();
  ASSERT_EQ(hostCode, 0) << outputOf(host);
  ASSERT_GT(hostRecords, 0);
}

// Every LISTLOAD run added every line of its listing and refused none.
void ConcurrentAppends::checkLoaderRuns() {
  for (size_t i = 0; i < loads.size(); ++i) {
    std::string out = outputOf(loads[i]);
    EXPECT_EQ(loadCodes[i], 0) << out;
    EXPECT_NE(out.find("Summary: " + std::to_string(s.filesPerLoader) +
                       " FileNames successfully processed"),
              std::string::npos)
        << out;
    EXPECT_EQ(out.find("unable to add record"), std::string::npos) << out;
  }
}

// MSG.DAT: the stand-in's records and every message of every packet, each
// with its text file, and no text file without its record.
void ConcurrentAppends::checkMessages() {
  std::string msgFile = tree.readFile("BRV/SES/MSG.DAT");
  ASSERT_EQ(msgFile.size() % MessageRecord::kSize, 0u);
  std::vector<MessageRecord> messages = tree.messages();
  std::map<int, int> hostSeen;
  std::map<std::pair<int, int>, int> postSeen;
  for (size_t index = 0; index < messages.size(); ++index) {
    const MessageRecord& r = messages[index];
    ASSERT_EQ(r.positionByte, index % 256) << "record " << index;
    int node = 0, message = 0;
    if (r.senderName == kHostSender) {
      int n = std::atoi(r.subject.c_str() + 5);
      ASSERT_TRUE(sameAfterPositionByte(r.raw, hostMessage(n))) << "record " << index;
      ++hostSeen[n];
    } else if (std::sscanf(r.subject.c_str(), "N%d M%d", &node, &message) == 2) {
      ++postSeen[{node, message}];
      ASSERT_EQ(r.senderName, callerName(node)) << "record " << index;
      int group = groupOf(s, node, message);
      ASSERT_EQ(r.group, group) << "record " << index;
      ASSERT_EQ(r.baseLetter, letterOf(node, message)) << "record " << index;
      ASSERT_EQ(r.textFileNameAgain, r.textFileName) << "record " << index;
      std::string text = tree.readFile(textRootOf(group) + "/" + std::string(1, r.baseLetter) +
                                       "/" + r.textFileName);
      // The last block's padding follows as a line of blanks.
      ASSERT_EQ(text.rfind(textOf(node, message) + "\r\na second line\r\n", 0), 0u)
          << "record " << index << ": " << text;
    } else {
      FAIL() << "record " << index << " belongs to nobody: " << r.subject;
    }
  }
  ASSERT_EQ(static_cast<int>(hostSeen.size()), hostRecords);
  for (const auto& [n, seen] : hostSeen) {
    ASSERT_LT(n, hostRecords);
    ASSERT_EQ(seen, 1) << "host message " << n;
  }
  ASSERT_EQ(static_cast<int>(postSeen.size()), s.nodes * s.messagesPerNode);
  for (const auto& [key, seen] : postSeen) ASSERT_EQ(seen, 1) << subjectOf(key.first, key.second);
  // No text file without its record.
  int textFiles = 0;
  for (int g = 0; g <= s.nodes * s.groupsPerNode; ++g)
    textFiles += countFiles(tree.path(textRootOf(g)));
  EXPECT_EQ(textFiles, s.nodes * s.messagesPerNode);
}

// FILE.DAT: the stand-in's records and every line of every listing.
void ConcurrentAppends::checkFileRecords() {
  std::string fileData = tree.readFile("BRV/SES/FILE.DAT");
  ASSERT_EQ(fileData.size() % FileRecord::kSize, 0u);
  std::map<int, int> hostFilesSeen;
  std::map<std::pair<int, int>, int> loadSeen;
  for (size_t index = 0; index * FileRecord::kSize < fileData.size(); ++index) {
    const auto* bytes =
        reinterpret_cast<const uint8_t*>(fileData.data()) + index * FileRecord::kSize;
    FileRecord r;
    decode(bytes, &r);
    ASSERT_EQ(r.positionByte, index % 256) << "file record " << index;
    int loader = 0, file = 0;
    if (r.area == 'H') {
      int n = std::atoi(r.fileName.c_str() + 1);
      uint8_t expected[FileRecord::kSize];
      encode(hostFile(n), expected);
      ASSERT_TRUE(std::equal(bytes + 1, bytes + FileRecord::kSize, expected + 1))
          << "file record " << index;
      ++hostFilesSeen[n];
    } else if (std::sscanf(r.fileName.c_str(), "L%dF%d.ZIP", &loader, &file) == 2) {
      ++loadSeen[{loader, file}];
      ASSERT_EQ(r.area, 'C');
      ASSERT_EQ(r.description, loaderDescription(loader, file)) << "file record " << index;
      ASSERT_EQ(r.fileSize, static_cast<uint32_t>(loader * 100000 + file));
    } else {
      FAIL() << "file record " << index << " belongs to nobody: " << r.fileName;
    }
  }
  ASSERT_EQ(static_cast<int>(hostFilesSeen.size()), hostRecords);
  for (const auto& [n, seen] : hostFilesSeen) ASSERT_EQ(seen, 1) << "host file " << n;
  ASSERT_EQ(static_cast<int>(loadSeen.size()), s.loaders * s.filesPerLoader);
  for (const auto& [key, seen] : loadSeen)
    ASSERT_EQ(seen, 1) << loaderFileName(key.first, key.second);
}

TEST_F(ConcurrentAppends, EveryRecordOnceWholeAndInItsSlot) {
  build(scale());
  runAll();
  ASSERT_NO_FATAL_FAILURE(checkRuns());
  ASSERT_NO_FATAL_FAILURE(checkMessages());
  ASSERT_NO_FATAL_FAILURE(checkFileRecords());
  // Each node's run cleaned up after itself; only the callers' lock file,
  // which is never deleted, stays.
  for (int node = 1; node <= s.nodes; ++node) {
    std::string packets = tree.path("BRV/PKT" + std::to_string(node));
    EXPECT_EQ(countFiles(packets), 1) << node;
    EXPECT_TRUE(tree.exists("BRV/PKT" + std::to_string(node) + "/REPPOST.LCK")) << node;
  }
}

// Eight LISTLOAD runs of 3000 lines each onto one FILE.DAT at once, every
// append with appendMode and nothing else running: no record is refused,
// each is there once, whole, in its slot.
TEST_F(ConcurrentAppends, EightListloadRunsOnOneFileDataRefuseNothing) {
  Scale eight;
  eight.nodes = 1;
  eight.messagesPerNode = 1;
  eight.loaders = 8;
  eight.filesPerLoader = 3000;
  eight.hostRecords = 0;
  build(eight);
  startLoaders();
  waitForLoaders();
  hostRecords = 0;
  ASSERT_NO_FATAL_FAILURE(checkLoaderRuns());
  ASSERT_NO_FATAL_FAILURE(checkFileRecords());
}

}  // namespace
}  // namespace brv::test
