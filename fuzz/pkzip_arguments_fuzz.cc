// The archiver stand-ins' command lines and member selection over arbitrary
// words (the input split at LFs; the first byte picks what is tried): the
// parsed request keeps the words it was given, the wildcard match agrees
// with a plain recursive one, every chosen member is safe to extract into
// the current directory, names no device and holds no control character
// or one of <>:"|?* in its name part, and an unzip literal
// unescapes to the name.
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "platform/device_names.h"
#include "tools/runtime/pkzip/archiver_arguments.h"
#include "tools/runtime/pkzip/member_selection.h"

namespace {

using brv::fuzz::check;
using brv::fuzz::piecesAtLf;

char folded(char c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; }

// The reference: the textbook table, matches[i][j] when name[i..] matches
// pattern[j..].
bool referenceMatch(const std::string& name, const std::string& pattern) {
  std::vector<std::vector<bool>> matches(name.size() + 1,
                                         std::vector<bool>(pattern.size() + 1, false));
  matches[name.size()][pattern.size()] = true;
  for (size_t i = name.size() + 1; i-- > 0;) {
    for (size_t j = pattern.size(); j-- > 0;) {
      if (pattern[j] == '*') {
        matches[i][j] = matches[i][j + 1] || (i < name.size() && matches[i + 1][j]);
      } else if (i < name.size()) {
        matches[i][j] =
            (pattern[j] == '?' || folded(pattern[j]) == folded(name[i])) && matches[i + 1][j + 1];
      }
    }
  }
  return matches[0][0];
}

void arguments(const std::vector<std::string>& args) {
  brv::ZipRequest zip;
  std::string error;
  if (brv::parseZipArguments(args, &zip, &error)) {
    check(zip.files.size() < args.size(), "the archive is one of the words");
    brv::withZipEnding(zip.archive);
  }
  brv::UnzipRequest unzip;
  if (brv::parseUnzipArguments(args, &unzip, &error))
    check(unzip.members.size() < args.size(), "the archive is a word");
}

void matching(const std::vector<std::string>& w) {
  if (w.size() < 2 || w[0].size() > 300 || w[1].size() > 60 || w[1] == "*.*") return;
  check(brv::matchesHostPattern(w[0], w[1]) == referenceMatch(w[0], w[1]),
        "the wildcard match agrees with the reference");
}

bool climbsOut(const std::string& stored) {
  if (stored.empty() || stored[0] == '/' || stored[0] == '\\') return true;
  char first = folded(stored[0]);
  if (stored.size() >= 2 && first >= 'a' && first <= 'z' && stored[1] == ':') return true;
  std::string component;
  for (char c : stored + "/") {
    if (c != '/' && c != '\\') {
      component += c;
    } else if (component == "..") {
      return true;
    } else {
      component.clear();
    }
  }
  return false;
}

std::string unescaped(const std::string& literal) {
  std::string text;
  for (size_t i = 0; i < literal.size(); ++i) {
    if (literal[i] == '\\' && i + 1 < literal.size()) ++i;
    text += literal[i];
  }
  return text;
}

// Words before the first empty word are stored names, the rest patterns.
void selection(const std::vector<std::string>& w) {
  std::vector<std::string> stored, patterns;
  bool inPatterns = false;
  for (const std::string& word : w) {
    if (!inPatterns && word.empty()) {
      inPatterns = true;
      continue;
    }
    (inPatterns ? patterns : stored).push_back(word);
  }
  std::vector<brv::StoredMember> members;
  for (const std::string& name : stored) members.push_back({name, ""});
  brv::MemberSelection chosen = brv::selectMembers(members, patterns);
  for (const brv::SelectedMember& member : chosen.matched) {
    const std::string& name = stored[member.index];
    check(unescaped(brv::unzipLiteral(name)) == name, "unzip literal");
    if (!member.reason.empty()) continue;
    check(!climbsOut(name), "a chosen member stays in the directory");
    check(!brv::isDeviceName(brv::memberBaseName(name)), "a chosen member names no device");
    for (unsigned char c : brv::memberBaseName(name))
      check(c >= 0x20 && c != 0x7F &&
                std::string("<>:\"|?*").find(static_cast<char>(c)) == std::string::npos,
            "a chosen member's name holds no character a host name cannot");
  }
  check(chosen.matched.size() <= stored.size(), "members are matched once");
  check(chosen.unmatched.size() <= patterns.size(), "unmatched patterns");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  std::vector<std::string> w =
      piecesAtLf(std::string(reinterpret_cast<const char*>(data + 1), size - 1));
  switch (data[0] % 3) {
    case 0:
      arguments(w);
      break;
    case 1:
      matching(w);
      break;
    default:
      selection(w);
      break;
  }
  return 0;
}
