// Which members of an archive a command means, and which of them may be
// extracted. Members are matched by the name part of their stored path,
// without regard to case, with the host's wildcards ("*", "?"; "*.*" is
// every name; nothing else is a wildcard). A member is always extracted
// into the current directory under its name part, so a stored path that is
// absolute, names a drive or climbs with "..", an empty name, a directory,
// a device name, a name part holding a control character or one of <>:"|?*
// (no host file name holds them) and the second of two members whose names
// differ only in case are refused.
#pragma once

#include <string>
#include <vector>

namespace brv {

bool matchesHostPattern(const std::string& name, const std::string& pattern);

// The name part of a stored member path ("a/b/x.txt" gives "x.txt", the
// directory "a/b/" gives "b").
std::string memberBaseName(const std::string& stored);

// False for "/x", "\x", "C:x" and any path with a ".." component.
bool isSafeMemberPath(const std::string& stored);

// Why the stored name cannot be extracted into the current directory;
// empty when it can.
std::string nameRefusal(const std::string& stored);

// A stored name as a literal for unzip's own pattern matching.
std::string unzipLiteral(const std::string& stored);

struct StoredMember {
  std::string name;
  std::string refusal;  // why its kind cannot be extracted (a link); or empty
};

struct SelectedMember {
  size_t index = 0;    // into the stored list
  std::string reason;  // why it is refused; empty when it may be extracted
};

struct MemberSelection {
  std::vector<SelectedMember> matched;  // in archive order
  std::vector<std::string> unmatched;   // patterns that matched no member
};

// No pattern means every member.
MemberSelection selectMembers(const std::vector<StoredMember>& stored,
                              const std::vector<std::string>& patterns);

}  // namespace brv
