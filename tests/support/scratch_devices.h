// Runs a program on input that names devices (NUL, CON, links into /dev)
// where a fault cannot reach the machine's own: in a mount namespace of its
// own whose /dev is a scratch directory of the test, in a session without a
// controlling terminal, and with every file it writes bounded, so that a
// fault ends instead of filling the disk. Needs root, as CI runs; a run
// that cannot be set up ends with exit code 125, never on the real /dev.
#pragma once

#include <dirent.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "support/program_run.h"

namespace brv::testing {

// Lays out a small /dev in `directory`: the character devices null, zero,
// full, random, urandom and tty, the links stdin, stdout, stderr and fd into
// /proc/self/fd, and an empty shm.
inline void makeScratchDevices(const std::string& directory) {
  mkdir(directory.c_str(), 0755);
  const struct {
    const char* name;
    unsigned major, minor;
  } nodes[] = {{"null", 1, 3},   {"zero", 1, 5},    {"full", 1, 7},
               {"random", 1, 8}, {"urandom", 1, 9}, {"tty", 5, 0}};
  for (const auto& node : nodes) {
    mknod((directory + "/" + node.name).c_str(), S_IFCHR | 0666, makedev(node.major, node.minor));
  }
  const char* links[][2] = {{"stdin", "/proc/self/fd/0"},
                            {"stdout", "/proc/self/fd/1"},
                            {"stderr", "/proc/self/fd/2"},
                            {"fd", "/proc/self/fd"}};
  for (const auto& link : links) symlink(link[1], (directory + "/" + link[0]).c_str());
  mkdir((directory + "/shm").c_str(), 01777);
}

// One line per entry of `directory`, in name order: its name, its kind and
// what it is (a device's numbers, a link's target), to compare before and
// after a run.
inline std::string deviceListing(const std::string& directory) {
  std::vector<std::string> lines;
  DIR* dir = opendir(directory.c_str());
  if (dir == nullptr) return "(no directory)";
  while (dirent* entry = readdir(dir)) {
    std::string name = entry->d_name;
    if (name == "." || name == "..") continue;
    std::string path = directory + "/" + name;
    struct stat status;
    if (lstat(path.c_str(), &status) != 0) continue;
    std::string line = name;
    if (S_ISCHR(status.st_mode)) {
      line += " char " + std::to_string(major(status.st_rdev)) + "," +
              std::to_string(minor(status.st_rdev));
    } else if (S_ISLNK(status.st_mode)) {
      char target[4096];
      ssize_t got = readlink(path.c_str(), target, sizeof target);
      line += " link " + std::string(target, got > 0 ? static_cast<size_t>(got) : 0);
    } else {
      line += S_ISDIR(status.st_mode) ? " directory" : " other";
    }
    lines.push_back(line);
  }
  closedir(dir);
  std::sort(lines.begin(), lines.end());
  std::string listing;
  for (const std::string& line : lines) listing += line + "\n";
  return listing;
}

// True when the machine's own /dev/null and /dev/zero are the character
// devices they should be.
inline bool machineDevicesAreWhole() {
  struct stat null, zero;
  return stat("/dev/null", &null) == 0 && S_ISCHR(null.st_mode) && null.st_rdev == makedev(1, 3) &&
         stat("/dev/zero", &zero) == 0 && S_ISCHR(zero.st_mode) && zero.st_rdev == makedev(1, 5);
}

// Like runCaptured, with `scratchDev` (laid out by makeScratchDevices)
// mounted over /dev for the program alone.
inline RunResult runWithScratchDevices(const std::string& scratchDev, std::vector<std::string> argv,
                                       const std::string& cwd, std::vector<std::string> envp) {
  constexpr rlim_t kLargestFile = 64u << 20;
  return runCapturedPrepared(std::move(argv), cwd, std::move(envp), [&scratchDev] {
    rlimit bound{kLargestFile, kLargestFile};
    return setsid() >= 0 && unshare(CLONE_NEWNS) == 0 &&
           mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           mount(scratchDev.c_str(), "/dev", nullptr, MS_BIND, nullptr) == 0 &&
           setrlimit(RLIMIT_FSIZE, &bound) == 0;
  });
}

}  // namespace brv::testing
