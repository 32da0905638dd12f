// The settings that load the fault library into a program under test
// (failing_calls_preload.cc), faults in `program` only, with `settings`
// ("BRV_TEST_FAIL_...=...").
#pragma once

#include <cstdlib>
#include <string>
#include <vector>

namespace brv::test {

inline std::vector<std::string> failingCalls(const std::string& program,
                                             const std::vector<std::string>& settings) {
  const char* asan = std::getenv("ASAN_OPTIONS");
  std::vector<std::string> env = {
      std::string("LD_PRELOAD=") + BRV_FAILING_CALLS,
      // A sanitizer runtime need not come first when a test library is loaded.
      std::string("ASAN_OPTIONS=") + (asan != nullptr ? asan : "") + ":verify_asan_link_order=0",
      "BRV_TEST_FAIL_IN=" + program};
  env.insert(env.end(), settings.begin(), settings.end());
  return env;
}

}  // namespace brv::test
