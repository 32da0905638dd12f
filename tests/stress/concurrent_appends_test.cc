// Eight processes at once on one host: REPPOST for four callers on four
// nodes (each its own brvsinit.<n> and packet directory, every group's
// records going to the one MSG.DAT), three LISTLOAD runs into FILE.DAT, and
// a host stand-in appending to both the whole time. Afterwards every record
// is there exactly once, whole, with its position byte, and agrees with the
// packet, the listing or the text file it came from.
//
// BRV_STRESS_SCALE (default 1) multiplies the number of records.
#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "tests/reppost/host_tree.h"
#include "tests/reppost/qwk_packet.h"
#include "tests/stress/spawned.h"
#include "tests/support/program_run.h"
#include "tests/stress/stress_records.h"

namespace brv::test {
namespace {

struct Scale {
  int nodes = 4;
  int groupsPerNode = 4;  // 26 text names per group and second
  int messagesPerNode = 80;
  int loaders = 3;
  int filesPerLoader = 500;
  int hostRecords = 1500;  // at most, of each kind
};

Scale scale() {
  Scale s;
  const char* text = std::getenv("BRV_STRESS_SCALE");
  double factor = text != nullptr ? std::atof(text) : 1.0;
  if (factor <= 0) factor = 1.0;
  s.messagesPerNode = static_cast<int>(s.messagesPerNode * factor);
  s.filesPerLoader = static_cast<int>(s.filesPerLoader * factor);
  s.hostRecords = static_cast<int>(s.hostRecords * factor);
  return s;
}

std::string callerName(int node) { return std::string("NODE CALLER") + char('A' + node); }
int callerId(int node) { return 10 + node; }
// Most messages go to the node's own groups (own text directories); every
// tenth goes to group 0, whose text directory all nodes share, so that the
// nodes also compete for text file names there.
int groupOf(const Scale& s, int node, int message) {
  if (message % 10 == 9) return 0;
  return (node - 1) * s.groupsPerNode + 1 + (message / 26) % s.groupsPerNode;
}
char letterOf(int node, int message) {
  if (message % 10 == 9) return static_cast<char>('A' + (message / 10 + node * 7) % 26);
  return static_cast<char>('A' + message % 26);
}
std::string textRootOf(int group) {
  return group == 0 ? "BRV/TXT" : "MSG" + std::to_string(group);
}
std::string subjectOf(int node, int message) {
  return "N" + std::to_string(node) + " M" + std::to_string(message);
}
std::string textOf(int node, int message) {
  return "node " + std::to_string(node) + " message " + std::to_string(message);
}
std::string loaderFileName(int loader, int file) {
  char name[40];
  std::snprintf(name, sizeof name, "L%dF%05d.ZIP", loader, file);
  return name;
}
std::string loaderDescription(int loader, int file) {
  return "loader " + std::to_string(loader) + " file " + std::to_string(file);
}

std::string listing(const Scale& s, int loader) {
  std::string text = "#INIT: C:\\BRV\\brvsinit.1\r\n#BASE: 0\r\n#AREA: c\r\n"
                     "#NAME: 1-12\r\n#SIZE: 14-22\r\n#DESC: 24-70\r\n#CDROM: \r\n";
  for (int n = 0; n < s.filesPerLoader; ++n) {
    char line[128];
    std::snprintf(line, sizeof line, "%-12s %9d %s\r\n", loaderFileName(loader, n).c_str(),
                  loader * 100000 + n, loaderDescription(loader, n).c_str());
    text += line;
  }
  return text;
}

void writeNode(HostTree* tree, const Scale& s, int node) {
  SystemRecord system = tree->system;
  system.nodeNumber = static_cast<int8_t>(node);
  std::string packets = "BRV\\PKT" + std::to_string(node);
  system.pkt_dir() = "C:\\" + packets;
  std::string bytes(SystemRecord::kSize, '\0');
  encode(system, reinterpret_cast<uint8_t*>(bytes.data()));
  tree->writeFile("BRV/brvsinit." + std::to_string(node), bytes);

  std::vector<QwkMessage> messages;
  for (int i = 0; i < s.messagesPerNode; ++i) {
    QwkMessage m;
    m.from = callerName(node);
    m.subject = subjectOf(node, i);
    m.conference = static_cast<uint16_t>(groupOf(s, node, i) * 26 + (letterOf(node, i) - 'A'));
    m.lines = {textOf(node, i), "a second line"};
    messages.push_back(m);
  }
  std::string dir = "BRV/PKT" + std::to_string(node);
  tree->writeFile("work/MYBBS.MSG", qwkMessageFile("MYBBS", messages));
  ASSERT_EQ(shell("cd '" + tree->root() + "/c/work' && mkdir -p ../" + dir + " && zip -q -m ../" +
                  dir + "/MYBBS.rep MYBBS.MSG"), 0);
}

void buildHost(HostTree* tree, const Scale& s) {
  for (int node = 1; node <= s.nodes; ++node) {
    tree->addUser(callerId(node), "NODE", "", callerName(node).substr(5), 'M');
    for (int g = 0; g < s.groupsPerNode; ++g) {
      int group = (node - 1) * s.groupsPerNode + 1 + g;
      tree->addGroup(group);
      tree->groups[group].dataFilePath = "C:\\BRV\\SES\\MSG.DAT";
    }
  }
  tree->writeAll();
  for (int node = 1; node <= s.nodes; ++node) writeNode(tree, s, node);
  for (int loader = 1; loader <= s.loaders; ++loader) {
    tree->writeFile("LL" + std::to_string(loader) + "/LIST.TXT", listing(s, loader));
  }
}

std::string hostDir(const HostTree& tree) { return tree.root() + "/c"; }

// Every file below `dir`, recursively.
int countFiles(const std::string& dir) {
  int count = 0;
  DIR* handle = opendir(dir.c_str());
  if (handle == nullptr) return 0;
  while (dirent* entry = readdir(handle)) {
    std::string name = entry->d_name;
    if (name == "." || name == "..") continue;
    struct stat info;
    std::string full = dir + "/" + name;
    if (stat(full.c_str(), &info) != 0) continue;
    count += S_ISDIR(info.st_mode) ? countFiles(full) : 1;
  }
  closedir(handle);
  return count;
}

class ConcurrentAppends : public ::testing::Test {
 protected:
  void SetUp() override {
    s = scale();
    buildHost(&tree, s);
  }

  std::map<std::string, std::string> environment() const {
    return {{"BRV_DRIVE_C", hostDir(tree)}, {"BRV_SHAREMEM", tree.root() + "/shm"},
            {"TZ", "UTC"}};
  }

  // Starts everything, waits for the programs, then stops the host.
  void runAll() {
    std::string ses = tree.path("BRV/SES");
    host = spawn({BRV_HOST_APPENDER, ses + "/MSG.DAT", ses + "/FILE.DAT",
                  std::to_string(s.hostRecords), tree.root() + "/STOP"},
                 tree.root(), environment(), tree.root() + "/host.out");
    for (int node = 1; node <= s.nodes; ++node) {
      posts.push_back(spawn({brv::testing::binDirectory() + "/reppost", "C:\\BRV\\brvsinit." + std::to_string(node),
                             std::to_string(callerId(node))},
                            tree.root(), environment(),
                            tree.root() + "/reppost" + std::to_string(node) + ".out"));
    }
    for (int loader = 1; loader <= s.loaders; ++loader) {
      loads.push_back(spawn({brv::testing::binDirectory() + "/listload", "LIST.TXT"},
                            tree.path("LL" + std::to_string(loader)), environment(),
                            tree.root() + "/listload" + std::to_string(loader) + ".out"));
    }
    for (size_t i = 0; i < posts.size(); ++i) postCodes.push_back(waitFor(posts[i]));
    for (size_t i = 0; i < loads.size(); ++i) loadCodes.push_back(waitFor(loads[i]));
    tree.writeFile("../STOP", "");
    hostCode = waitFor(host);
    hostRecords = -1;
    std::sscanf(outputOf(host).c_str(), "appended %d", &hostRecords);
  }

  Scale s;
  HostTree tree;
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

TEST_F(ConcurrentAppends, EveryRecordOnceWholeAndInItsSlot) {
  runAll();
  for (size_t i = 0; i < posts.size(); ++i) {
    std::string out = outputOf(posts[i]);
    EXPECT_EQ(postCodes[i], 0) << out;
    EXPECT_NE(out.find(" Summary: " + std::to_string(s.messagesPerNode) + " messages written"),
              std::string::npos) << out;
    EXPECT_EQ(out.find("Error"), std::string::npos) << out;
  }
  for (size_t i = 0; i < loads.size(); ++i) {
    std::string out = outputOf(loads[i]);
    EXPECT_EQ(loadCodes[i], 0) << out;
    EXPECT_NE(out.find("Summary: " + std::to_string(s.filesPerLoader) +
                       " FileNames successfully processed"),
              std::string::npos) << out;
  }
  ASSERT_EQ(hostCode, 0) << outputOf(host);
  ASSERT_GT(hostRecords, 0);

  // MSG.DAT: the stand-in's records and every message of every packet.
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
      std::string text = tree.readFile(textRootOf(group) + "/" +
                                       std::string(1, r.baseLetter) + "/" + r.textFileName);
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
  for (int g = 0; g <= s.nodes * s.groupsPerNode; ++g) textFiles += countFiles(tree.path(textRootOf(g)));
  EXPECT_EQ(textFiles, s.nodes * s.messagesPerNode);

  // FILE.DAT: the stand-in's records and every line of every listing.
  std::string fileData = tree.readFile("BRV/SES/FILE.DAT");
  ASSERT_EQ(fileData.size() % FileRecord::kSize, 0u);
  std::map<int, int> hostFilesSeen;
  std::map<std::pair<int, int>, int> loadSeen;
  for (size_t index = 0; index * FileRecord::kSize < fileData.size(); ++index) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(fileData.data()) +
                        index * FileRecord::kSize;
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
  for (const auto& [key, seen] : loadSeen) ASSERT_EQ(seen, 1) << loaderFileName(key.first, key.second);

  // Each node's run cleaned up after itself.
  for (int node = 1; node <= s.nodes; ++node) {
    EXPECT_EQ(countFiles(tree.path("BRV/PKT" + std::to_string(node))), 0) << node;
  }
}

}  // namespace
}  // namespace brv::test
