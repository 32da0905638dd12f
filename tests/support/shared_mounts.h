// Tests of several machines: one shared volume mounted twice, each mount
// standing for one machine. BRV_TEST_MOUNT_A and BRV_TEST_MOUNT_B name the
// two mount points (make test-shared sets them); scratch trees then lie on
// the first, and a program run "on the other machine" sees them through the
// second. Unset, both views are the local one.
#pragma once

#include <string>

namespace brv::testing {

// The directory scratch trees are made in: the first mount, else /tmp.
std::string scratchParent();

// `linuxPath` (below the first mount) as the second mount shows it; any
// other path, or no second mount, gives it back unchanged.
std::string onSecondMount(const std::string& linuxPath);

}  // namespace brv::testing
