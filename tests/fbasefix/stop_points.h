// A program under test with the stop points of stop_points_preload.cc
// loaded (only in fbasefix_e2e_tests, which knows the library's path).
#pragma once

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/fbasefix/program_run.h"

namespace brv::testing {

// `setup` with the stop points aimed at the file whose path ends in `file`
// ("/FILE.DAT") and `settings` ("BRV_TEST_...=n").
inline ProgramSetup withStopPoints(ProgramSetup setup, const std::string& file,
                                   const std::vector<std::string>& settings) {
  const char* asan = std::getenv("ASAN_OPTIONS");
  setup.environment.push_back(std::string("LD_PRELOAD=") + BRV_STOP_POINTS);
  // A sanitizer runtime need not come first when a test library is loaded.
  setup.environment.push_back(std::string("ASAN_OPTIONS=") + (asan != nullptr ? asan : "") +
                              ":verify_asan_link_order=0");
  setup.environment.push_back("BRV_TEST_STOP_FILE=" + file);
  setup.environment.insert(setup.environment.end(), settings.begin(), settings.end());
  return setup;
}

}  // namespace brv::testing
