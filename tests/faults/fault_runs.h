// Runs of the programs under the faults these tests inject: a file size
// limit (as prlimit sets it for the child), or as an unprivileged user.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tests/faults/failing_calls.h"
#include "tests/listdisk_support/e2e_support.h"
#include "tests/reppost/qwk_message_file.h"
#include "tests/reppost/reppost_tree.h"

namespace brv::testing {

// `program` of the build with `args` in `cwd`, every file it writes limited
// to `fileSizeLimit` bytes; past the limit a write fails with EFBIG (the
// programs ignore SIGXFSZ).
inline RunResult runLimited(uint64_t fileSizeLimit, const std::string& program,
                            const std::vector<std::string>& args, const std::string& cwd,
                            const std::vector<std::string>& env) {
  std::vector<std::string> argv = {"/usr/bin/prlimit", "--fsize=" + std::to_string(fileSizeLimit),
                                   "--", programPath(program)};
  argv.insert(argv.end(), args.begin(), args.end());
  return runCommandLine(argv, cwd, env);
}

inline std::vector<std::string> hostEnvironment(const ReppostTree& tree) {
  return {"BRV_DRIVE_C=" + tree.root() + "/c", "BRV_SHAREMEM=" + tree.root() + "/shm", "TZ=UTC"};
}

// REPPOST for `caller` on the tree's node, under the limit.
inline RunResult runReppostLimited(const ReppostTree& tree, uint64_t fileSizeLimit,
                                   uint32_t caller) {
  return runLimited(fileSizeLimit, "reppost", {tree.systemArgument(), std::to_string(caller)},
                    tree.root(), hostEnvironment(tree));
}

// REPPOST for `caller` on the tree's node with the fault library and its
// `settings`.
inline RunResult runReppostFailing(const ReppostTree& tree, uint32_t caller,
                                   const std::vector<std::string>& settings) {
  std::vector<std::string> env = hostEnvironment(tree);
  std::vector<std::string> faults = failingCalls("reppost", settings);
  env.insert(env.end(), faults.begin(), faults.end());
  return runCommandLine({programPath("reppost"), tree.systemArgument(), std::to_string(caller)},
                        tree.root(), env);
}

// A one-line message of `sender` to `recipient` in `conference`.
inline QwkMessage qwkMessage(const std::string& sender, const std::string& recipient,
                             const std::string& subject, int conference) {
  QwkMessage m;
  m.from = sender;
  m.to = recipient;
  m.subject = subject;
  m.conference = static_cast<uint16_t>(conference);
  m.lines = {"Text of " + subject};
  return m;
}

inline bool contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

}  // namespace brv::testing
