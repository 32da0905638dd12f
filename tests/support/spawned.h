// Programs started side by side: each runs in its own process group with
// its console in a file, and is waited for (or killed) later.
#pragma once

#include <sys/types.h>

#include <map>
#include <string>
#include <vector>

namespace brv::testing {

struct Spawned {
  pid_t pid = -1;
  std::string outputPath;
};

// Starts `command` (command[0] a path) in `cwd` with the test's environment
// plus `environment` (COMSPEC removed); its console goes to `outputPath`.
Spawned spawn(const std::vector<std::string>& command, const std::string& cwd,
              const std::map<std::string, std::string>& environment, const std::string& outputPath);

// Sends `signal` to it and every process it started.
void killGroup(const Spawned& process, int signal);

// Waits for it; the exit code (128 + signal when a signal ended it).
int waitFor(const Spawned& process);

std::string outputOf(const Spawned& process);

}  // namespace brv::testing
