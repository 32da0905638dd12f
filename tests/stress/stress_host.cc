/*
 * Lays out the host tree for the stress test and supplies the names and texts its records are
 * checked against. buildHost enters callers and groups, writes them, then adds one zipped packet
 * per node and one listing per loader. Names, groups, letters and texts are computed from the node
 * or loader and a running index alone, so a checker can work out from a record's subject or file
 * name what the rest must hold.
 */
#include "tests/stress/stress_host.h"

#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "tests/reppost/qwk_message_file.h"

namespace brv::testing {

namespace {

std::string listing(const Scale& s, int loader) {
  std::string text =
      "#INIT: C:\\BRV\\brvsinit.1\r\n#BASE: 0\r\n#AREA: c\r\n"
      "#NAME: 1-12\r\n#SIZE: 14-22\r\n#DESC: 24-70\r\n#CDROM: \r\n";
  for (int n = 0; n < s.filesPerLoader; ++n) {
    char line[128];
    // The widths must match the columns declared above: name in 1-12, a blank, size in 14-22, a
    // blank, description from 24.
    std::snprintf(line, sizeof line, "%-12s %9d %s\r\n", loaderFileName(loader, n).c_str(),
                  loader * 100000 + n, loaderDescription(loader, n).c_str());
    text += line;
  }
  return text;
}

void writeNode(ReppostTree* tree, const Scale& s, int node) {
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
    // Group and letter share one number, 26 to a group: group 1 with letter C gives 1 * 26 + 2 =
    // 28.
    m.conference = static_cast<uint16_t>(groupOf(s, node, i) * 26 + (letterOf(node, i) - 'A'));
    m.lines = {textOf(node, i), "a second line"};
    messages.push_back(m);
  }
  std::string dir = "BRV/PKT" + std::to_string(node);
  tree->writeFile("work/MYBBS.MSG", qwkMessageFile("MYBBS", messages));
  // -m moves MYBBS.MSG into the archive, so nothing of it stays in work for the next node.
  ASSERT_EQ(shell("cd '" + tree->root() + "/c/work' && mkdir -p ../" + dir + " && zip -q -m ../" +
                  dir + "/MYBBS.rep MYBBS.MSG"),
            0);
}

}  // namespace

Scale scale() {
  Scale s;
  const char* text = std::getenv("BRV_STRESS_SCALE");
  double factor = text != nullptr ? std::atof(text) : 1.0;
  // atof yields 0 for text that is no number, which falls back to 1 here.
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
  // Moves to the node's next group after 26 messages, when the letters start over: with 4 groups,
  // node 2 owns 5 to 8, and its message 30 goes to group 6 under letter E.
  return (node - 1) * s.groupsPerNode + 1 + (message / 26) % s.groupsPerNode;
}
char letterOf(int node, int message) {
  // The node shifts the letter by 7, so message 9 gets H from node 1 and O from node 2.
  if (message % 10 == 9) return static_cast<char>('A' + (message / 10 + node * 7) % 26);
  return static_cast<char>('A' + message % 26);
}
std::string textRootOf(int group) { return group == 0 ? "BRV/TXT" : "MSG" + std::to_string(group); }
std::string subjectOf(int node, int message) {
  return "N" + std::to_string(node) + " M" + std::to_string(message);
}
std::string textOf(int node, int message) {
  return "node " + std::to_string(node) + " message " + std::to_string(message);
}
std::string loaderFileName(int loader, int file) {
  char name[40];
  // Five digits keep the name at 12 characters for one-digit loaders: L3F00007.ZIP.
  std::snprintf(name, sizeof name, "L%dF%05d.ZIP", loader, file);
  return name;
}
std::string loaderDescription(int loader, int file) {
  return "loader " + std::to_string(loader) + " file " + std::to_string(file);
}

void buildHost(ReppostTree* tree, const Scale& s) {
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

// Every file below `dir`, recursively.
int countFiles(const std::string& dir) {
  int count = 0;
  DIR* handle = opendir(dir.c_str());
  // A directory that can't be opened counts as empty.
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

}  // namespace brv::testing
