/*
 * Fills a tree with the users and groups that many scenarios start from, and writes it out ready
 * for a run.
 */
#include "tests/reppost/standard_host.h"

namespace brv::testing {

void addStandardHost(ReppostTree* tree) {
  tree->addUser(0, "SYSOP", "", "OPERATOR", 'S', true);
  tree->addUser(1, "JOHN", "Q", "PUBLIC", 'U', true);
  tree->addUser(2, "MARY", "ANN", "SMITH", 'M', false);
  UserRecord& ann = tree->addUser(3, "ANN", "", "LEE", 'U', false);
  ann.alias = "Annie";
  ann.aliasFlag = 1;
  tree->addUser(4, "PAT", "Q", "DOE", 'U', false);
  tree->addUser(5, "ROSE", "", "RED", 'u', false);
  tree->addUser(6, "PAT", "Q", "DOE", 'U', false);
  tree->system.outsideMailUserId = 5;  // a U account: outside mail keeps its own names
  tree->addGroup(1);
  tree->addGroup(2, 1);
  // Comes last, so that the alias and system fields set above, or before the call, reach the
  // files.
  tree->writeAll();
}

}  // namespace brv::testing
