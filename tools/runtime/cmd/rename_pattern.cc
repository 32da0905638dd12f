/*
 * Forms a new file name by splitting name and pattern at their last dots, applying each half of
 * the pattern separately and joining the results.
 */
#include "tools/runtime/cmd/rename_pattern.h"

namespace brv {
namespace {

std::string applyToPart(const std::string& part, const std::string& pattern) {
  std::string result;
  for (size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '*') {
      // With "abc" and "b*", "b" replaces "a" and "*" adds "bc", giving "bbc". Pattern text after
      // the "*" is ignored.
      if (i < part.size()) result += part.substr(i);
      return result;
    }
    if (pattern[i] != '?') {
      result += pattern[i];
    } else if (i < part.size()) {
      result += part[i];
    }
  }
  return result;
}

void splitAtLastDot(const std::string& text, std::string* stem, std::string* ending, bool* hasDot) {
  size_t dot = text.rfind('.');
  *hasDot = dot != std::string::npos;
  *stem = *hasDot ? text.substr(0, dot) : text;
  *ending = *hasDot ? text.substr(dot + 1) : std::string();
}

}  // namespace

std::string applyRenamePattern(const std::string& name, const std::string& pattern) {
  std::string nameStem, nameEnding, patternStem, patternEnding;
  bool nameDot = false;
  bool patternDot = false;
  splitAtLastDot(name, &nameStem, &nameEnding, &nameDot);
  splitAtLastDot(pattern, &patternStem, &patternEnding, &patternDot);
  std::string result = applyToPart(nameStem, patternStem);
  // A pattern without a dot drops the ending: "mp57.ptr" with "*" becomes "mp57".
  if (!patternDot) return result;
  std::string ending = applyToPart(nameEnding, patternEnding);
  return ending.empty() ? result : result + "." + ending;
}

}  // namespace brv
