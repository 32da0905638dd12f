/*
 * Decides which stored names of an archive a command's patterns pick out. selectMembers drops
 * directory entries, matches the name part of each remaining member against the patterns, and then
 * sorts each hit into chosen or refused by its full path. Patterns that hit nothing are gathered
 * at the end, in the order they were given.
 */
#include "tools/pkzip/member_selection.h"

#include "tools/cmd/command_names.h"

namespace brv {
namespace {

bool sameLetter(char a, char b) {
  auto fold = [](char c) {
    // Only ASCII letters fold ('A' is 65, 'a' is 97); other bytes must be equal.
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
  };
  return fold(a) == fold(b);
}

// Two cursors; on a mismatch go back to just after the last "*" and let it
// take one more character (linear in practice, never exponential).
bool matchWildcards(const std::string& name, const std::string& pattern) {
  size_t n = 0;
  size_t p = 0;
  size_t starP = std::string::npos;
  size_t starN = 0;
  while (n < name.size()) {
    if (p < pattern.size() && pattern[p] == '*') {
      starP = p++;
      starN = n;
    } else if (p < pattern.size() &&
               (pattern[p] == '?' || sameLetter(pattern[p], name[n]))) {
      ++p;
      ++n;
    } else if (starP != std::string::npos) {
      // "abcabd" against "*abd" fails at "c" against "d", so the star takes one more character and
      // matching restarts at index 1; it succeeds once the star has taken "abc".
      p = starP + 1;
      n = ++starN;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

bool matchesAny(const std::string& name,
                const std::vector<std::string>& patterns,
                std::vector<bool>* used) {
  bool matched = false;
  // The loop goes on after a hit, because a later pattern matching the same name must be marked as
  // used too.
  for (size_t i = 0; i < patterns.size(); ++i) {
    if (matchesHostPattern(name, patterns[i])) {
      (*used)[i] = true;
      matched = true;
    }
  }
  return matched;
}

}  // namespace

bool matchesHostPattern(const std::string& name, const std::string& pattern) {
  // Plain matching would demand a dot and so miss a name such as "README".
  if (pattern == "*.*") return true;
  return matchWildcards(name, pattern);
}

std::string memberBaseName(const std::string& stored) {
  size_t cut = stored.find_last_of("/\\");
  return cut == std::string::npos ? stored : stored.substr(cut + 1);
}

bool isSafeMemberPath(const std::string& stored) {
  char letter = 0;
  if (stored.empty() || stored[0] == '/' || stored[0] == '\\' ||
      hasDriveLetter(stored, &letter)) {
    return false;
  }
  size_t start = 0;
  while (start <= stored.size()) {
    size_t end = stored.find_first_of("/\\", start);
    if (end == std::string::npos) end = stored.size();
    // Whole components are compared, so "a..b" passes while "a/.." fails on its last one.
    if (stored.compare(start, end - start, "..") == 0) return false;
    start = end + 1;
  }
  return true;
}

std::string unzipLiteral(const std::string& stored) {
  std::string literal;
  for (size_t i = 0; i < stored.size(); ++i) {
    char c = stored[i];
    bool special = c == '*' || c == '?' || c == '[' || c == ']' || c == '\\' ||
                   (i == 0 && c == '-');
    if (special) literal += '\\';
    literal += c;
  }
  return literal;
}

MemberSelection selectMembers(const std::vector<std::string>& stored,
                              const std::vector<std::string>& patterns) {
  MemberSelection selection;
  std::vector<bool> used(patterns.size(), false);
  for (const std::string& member : stored) {
    if (member.empty() || member.back() == '/') continue;
    if (!patterns.empty() &&
        !matchesAny(memberBaseName(member), patterns, &used)) {
      continue;
    }
    if (isSafeMemberPath(member)) {
      selection.chosen.push_back(member);
    } else {
      // The pattern is already marked as used here, so a refused member does not also make its
      // pattern unmatched.
      selection.refused.push_back(member);
    }
  }
  for (size_t i = 0; i < patterns.size(); ++i) {
    if (!used[i]) selection.unmatched.push_back(patterns[i]);
  }
  return selection;
}

}  // namespace brv
