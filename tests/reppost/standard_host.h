// The users and groups most scenarios share.
//   0 SYSOP OPERATOR   type S, outside mail     4 PAT Q DOE  type U (namesake)
//   1 JOHN Q PUBLIC    type U, outside mail     5 ROSE RED   type U, no outside mail
//   2 MARY ANN SMITH   type M                   6 PAT Q DOE  type U
//   3 ANN LEE          type U, alias "Annie"
// User 5 receives outside mail. Groups 1 and 2 (group 2 with its base flag set).
#pragma once

#include "tests/reppost/reppost_tree.h"

namespace brv::testing {

void addStandardHost(ReppostTree* tree);

}  // namespace brv::testing
