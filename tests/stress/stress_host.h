// The host the stress test runs on: four nodes whose callers post to
// their own groups (own text directories, the one MSG.DAT) and now and then
// to group 0 (a text directory all share), three listings for base 0, and
// the names and texts every record is checked against.
#pragma once

#include <string>

#include "tests/reppost/reppost_tree.h"

namespace brv::testing {

struct Scale {
  int nodes = 4;
  int groupsPerNode = 4;  // 26 text names per group and second
  int messagesPerNode = 80;
  int loaders = 3;
  int filesPerLoader = 500;
  int hostRecords = 1500;  // at most, of each kind
};

// The default sizes times BRV_STRESS_SCALE (default 1).
Scale scale();

std::string callerName(int node);
int callerId(int node);
// Message `message` of node `node`: its group, base letter, subject, text.
int groupOf(const Scale& s, int node, int message);
char letterOf(int node, int message);
std::string subjectOf(int node, int message);
std::string textOf(int node, int message);
// The text directory of a group, below drive C:.
std::string textRootOf(int group);
// File `file` of listing `loader`: its name and description; its size is
// loader * 100000 + file.
std::string loaderFileName(int loader, int file);
std::string loaderDescription(int loader, int file);

// Users, groups, each node's brvsinit.<n> and C:\BRV\PKT<n>\MYBBS.rep, and
// each listing in C:\LL<loader>\LIST.TXT.
void buildHost(ReppostTree* tree, const Scale& s);

// Regular files below `dir`, recursively.
int countFiles(const std::string& dir);

}  // namespace brv::testing
