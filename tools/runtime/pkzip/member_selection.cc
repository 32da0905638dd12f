/*
 * Decides which members of an archive a command means and whether each may be written into the
 * current directory. selectMembers walks the stored members in archive order, matches their name
 * parts against the patterns, and gives each match a reason for refusal, taken from its path, from
 * the caller or from a clash with an earlier name. A refused member stays in the result with its
 * reason, so the caller can report it, and patterns that matched nothing are returned beside the
 * matches.
 */
#include "tools/runtime/pkzip/member_selection.h"

#include <string_view>
#include <unordered_map>

#include "platform/device_names.h"
#include "tools/runtime/cmd/command_names.h"

namespace brv {
namespace {

// Folds ASCII letters only, whatever the locale; other bytes, such as those of a UTF-8 name, pass
// unchanged.
char foldedLetter(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; }

bool sameLetter(char a, char b) { return foldedLetter(a) == foldedLetter(b); }

// Two cursors; on a mismatch go back to just after the last "*" and let it
// take one more character (linear in practice, never exponential).
bool matchWildcards(const std::string& name, const std::string& pattern) {
  // For "abcabd" against "*abd" the star first takes nothing, "ab" matches and "c" fails against
  // "d"; the star then grows one character at a time until "abd" lines up at offset 3. Only the
  // last star is ever retried, which bounds the work by name length times pattern length.
  size_t n = 0;
  size_t p = 0;
  size_t starP = std::string::npos;
  size_t starN = 0;
  while (n < name.size()) {
    if (p < pattern.size() && pattern[p] == '*') {
      starP = p++;
      starN = n;
    } else if (p < pattern.size() && (pattern[p] == '?' || sameLetter(pattern[p], name[n]))) {
      ++p;
      ++n;
    } else if (starP != std::string::npos) {
      p = starP + 1;
      n = ++starN;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

bool matchesAny(const std::string& name, const std::vector<std::string>& patterns,
                std::vector<bool>* used) {
  bool matched = false;
  // No early exit at the first match: with "*.txt" and "a*" both given, "a.txt" must mark both as
  // used, or the second would be reported as matching nothing.
  for (size_t i = 0; i < patterns.size(); ++i) {
    if (matchesHostPattern(name, patterns[i])) {
      (*used)[i] = true;
      matched = true;
    }
  }
  return matched;
}

std::string folded(std::string name) {
  for (char& c : name) c = foldedLetter(c);
  return name;
}

// A control character, or one of the characters no host file name can hold.
bool isForbiddenInName(unsigned char c) {
  return c < 0x20 || c == 0x7F ||
         std::string_view("<>:\"|?*").find(static_cast<char>(c)) != std::string_view::npos;
}

}  // namespace

bool matchesHostPattern(const std::string& name, const std::string& pattern) {
  if (pattern == "*.*") return true;
  return matchWildcards(name, pattern);
}

std::string memberBaseName(const std::string& stored) {
  std::string path = stored;
  // Only one "/" is dropped, and no backslash, so "a\" has an empty name part, which nameRefusal
  // turns away.
  if (!path.empty() && path.back() == '/') path.pop_back();
  size_t cut = path.find_last_of("/\\");
  return cut == std::string::npos ? path : path.substr(cut + 1);
}

bool isSafeMemberPath(const std::string& stored) {
  char letter = 0;
  if (stored.empty() || stored[0] == '/' || stored[0] == '\\' || hasDriveLetter(stored, &letter)) {
    return false;
  }
  size_t start = 0;
  // The bound includes size() so that the empty component after a trailing separator is still a
  // valid start for compare(). Whole components are compared: "a..b" passes, "a/.." does not.
  while (start <= stored.size()) {
    size_t end = stored.find_first_of("/\\", start);
    if (end == std::string::npos) end = stored.size();
    if (stored.compare(start, end - start, "..") == 0) return false;
    start = end + 1;
  }
  return true;
}

std::string nameRefusal(const std::string& stored) {
  if (stored.empty()) return "it has no name";
  if (!isSafeMemberPath(stored)) return "its path leads out of the directory";
  if (stored.back() == '/') return "it is a directory";
  std::string base = memberBaseName(stored);
  if (base.empty() || base == ".") return "it has no file name";
  if (isDeviceName(base)) return "it is a device name";
  // Taken as unsigned, since a byte of 0x80 or more in a signed char would be negative and count
  // as a control character.
  for (unsigned char c : base)
    if (isForbiddenInName(c)) return "its name holds a character no host file name can hold";
  return {};
}

std::string unzipLiteral(const std::string& stored) {
  std::string literal;
  for (size_t i = 0; i < stored.size(); ++i) {
    char c = stored[i];
    // A "-" needs the backslash only in front, where it would read as an option: "-x" becomes
    // "\-x", while "a-x" stays as it is.
    bool special =
        c == '*' || c == '?' || c == '[' || c == ']' || c == '\\' || (i == 0 && c == '-');
    if (special) literal += '\\';
    literal += c;
  }
  return literal;
}

MemberSelection selectMembers(const std::vector<StoredMember>& stored,
                              const std::vector<std::string>& patterns) {
  MemberSelection selection;
  std::vector<bool> used(patterns.size(), false);
  // The first spelling of each name part matched so far, by its folded form.
  std::unordered_map<std::string, std::string> taken;
  for (size_t i = 0; i < stored.size(); ++i) {
    std::string base = memberBaseName(stored[i].name);
    if (!patterns.empty() && !matchesAny(base, patterns, &used)) continue;
    SelectedMember member{i, nameRefusal(stored[i].name)};
    if (member.reason.empty()) member.reason = stored[i].refusal;
    // Each matched member claims its folded name, even one already refused; try_emplace keeps the
    // first spelling, which later clashes quote. Members that no pattern matched claim nothing.
    auto [first, isFirst] = taken.try_emplace(folded(base), base);
    if (member.reason.empty() && !isFirst)
      member.reason = "the member " + first->second + " comes first under that name";
    selection.matched.push_back(member);
  }
  for (size_t i = 0; i < patterns.size(); ++i) {
    if (!used[i]) selection.unmatched.push_back(patterns[i]);
  }
  return selection;
}

}  // namespace brv
