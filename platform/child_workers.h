// Work split over several child processes that run at once, each reporting
// a few bytes back to the parent.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/files.h"

namespace brv {

struct ChildOutcome {
  int exitCode = -1;   // 128 + the signal number when a signal ended it
  std::string report;  // what the child wrote to its report handle
};

// Forks `count` children; child `index` runs `work(index, reportHandle)` and
// exits with its result. Waits for every one of them. False (and no child
// left running) when a child or its pipe could not be made.
[[nodiscard]] bool runInChildren(int count, const std::function<int(int, Handle)>& work,
                                 std::vector<ChildOutcome>* outcomes);

}  // namespace brv
