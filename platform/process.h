// Starting programs and waiting for them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace brv {

// Bounds put on a child that works on outside input.
struct ChildLimits {
  // Largest file the child (and its own children) may write; 0: no bound.
  // A write past it fails (or ends the child), so a packed bomb cannot fill
  // the disk.
  uint64_t maxFileBytes = 0;
  // Standard input from /dev/null instead of the caller's: a command the
  // suite runs never waits for a key (the command runner and cmd set it).
  bool inputFromNul = false;
};

// Runs the program at `hostPath` (a Linux path) with `arguments` (argv[1..]),
// the caller's environment, console and current directory, in a session of
// its own without a controlling terminal, and waits for it. A stop signal
// (SIGINT, SIGTERM, SIGHUP) that ends this program meanwhile is passed on
// to the child, which is waited for first. Returns its exit code, 128 + the signal number when a
// signal ended it, and -1 when it could not be started. Afterwards the directory listings cached by
// the path translation are forgotten.
[[nodiscard]] int runProgram(const std::string& hostPath, const std::vector<std::string>& arguments,
                             const ChildLimits& limits = {});

// Finds one of the suite's own programs or stand-ins by bare name ("cmd",
// "pkzip2"): beside the running executable, then in ../libexec/brv beside
// it. Empty when not found.
std::string suiteProgramPath(const std::string& name);
// The same search beside the executable at `executable`.
std::string suiteProgramPathFrom(const std::string& executable, const std::string& name);

// True when `hostPath` is an executable regular file in a format this
// machine starts: an ELF program or a "#!" script. A host's own .EXE is not.
bool isStartableProgram(const std::string& hostPath);

// Searches PATH for an executable `name`; empty when not found. Empty and
// relative PATH entries are skipped: they would search the current directory.
std::string searchExecutablePath(const std::string& name);

// The Linux path of the running executable.
std::string executablePath();

}  // namespace brv
