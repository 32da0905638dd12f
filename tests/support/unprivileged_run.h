// Running a program of the build as an unprivileged user, for files that
// root could open whatever their permissions.
#pragma once

#include <string>
#include <vector>

#include "support/program_run.h"

namespace brv::testing {

// The uid and gid of the nobody account.
inline constexpr int kNobody = 65534;

// The start of a command line that runs `program` of the build as user and
// group `user`, without supplementary groups, from the copy that every user
// can reach (ProgramsForEveryone); the program's arguments follow.
inline std::vector<std::string> unprivilegedCommand(const std::string& program,
                                                    int user = kNobody) {
  return {"/usr/bin/setpriv", "--reuid=" + std::to_string(user), "--regid=" + std::to_string(user),
          "--clear-groups", ProgramsForEveryone::instance().path(program)};
}

}  // namespace brv::testing
