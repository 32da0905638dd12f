// One machine's part of "brvshare check": meet the other runs, append with
// them, wait for their counts and check the probe file.
#pragma once

#include <cstdint>
#include <string>

namespace brv::share {

// Exit codes.
inline constexpr int kExitKept = 0;
inline constexpr int kExitLost = 1;
inline constexpr int kExitNotMet = 2;
inline constexpr int kExitCannotRun = 3;

struct CheckSettings {
  std::string directory;  // a Linux path
  uint32_t machines = 0;
  uint32_t seconds = 10;
  uint32_t jobs = 4;
  // How long the runs wait for each other to register.
  uint32_t meetSeconds = 60;
};

int runCheck(const CheckSettings& settings);

}  // namespace brv::share
