/*
 * Reads the mount points from the environment at each call and swaps one path prefix for the
 * other.
 */
#include "support/shared_mounts.h"

#include <cstdlib>

namespace brv::testing {

namespace {

std::string variable(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

}  // namespace

std::string scratchParent() {
  std::string first = variable("BRV_TEST_MOUNT_A");
  return first.empty() ? "/tmp" : first;
}

std::string onSecondMount(const std::string& linuxPath) {
  std::string first = variable("BRV_TEST_MOUNT_A"), second = variable("BRV_TEST_MOUNT_B");
  // The prefix must end at a slash or at the path's end: with mounts /a and /b, /a/x becomes /b/x
  // but /ab stays.
  if (first.empty() || second.empty() || linuxPath.compare(0, first.size(), first) != 0 ||
      (linuxPath.size() > first.size() && linuxPath[first.size()] != '/')) {
    return linuxPath;
  }
  return second + linuxPath.substr(first.size());
}

}  // namespace brv::testing
