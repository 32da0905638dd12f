// Which members of an archive a command means. Members are matched by the
// name part of their stored path, without regard to case, with the host's
// wildcards ("*", "?"; "*.*" is every name). Members are always extracted
// into the current directory under their name part, so a member whose
// stored path is absolute or climbs out with ".." is refused outright.
#pragma once

#include <string>
#include <vector>

namespace brv {

bool matchesHostPattern(const std::string& name, const std::string& pattern);

// The name part of a stored member path ("a/b/x.txt" gives "x.txt").
std::string memberBaseName(const std::string& stored);

// False for "/x", "\x", "C:x" and any path with a ".." component.
bool isSafeMemberPath(const std::string& stored);

// A stored name as a literal for unzip's own pattern matching.
std::string unzipLiteral(const std::string& stored);

struct MemberSelection {
  std::vector<std::string> chosen;     // stored names, in archive order
  std::vector<std::string> refused;    // matched but unsafe
  std::vector<std::string> unmatched;  // patterns that matched no member
};

// `stored` is the archive's list of stored names (directory entries, which
// end in "/", are skipped); no pattern means every member.
MemberSelection selectMembers(const std::vector<std::string>& stored,
                              const std::vector<std::string>& patterns);

}  // namespace brv
