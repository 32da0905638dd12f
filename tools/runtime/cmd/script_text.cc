/*
 * Splits script text into lines and recognises batch script names by their ending, ignoring case.
 */
#include "tools/runtime/cmd/script_text.h"

#include "tools/runtime/cmd/command_names.h"

namespace brv {

std::vector<std::string> splitScriptLines(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  // Set while characters follow the last newline, so "a\nb\n" gives two lines and not a third,
  // empty one.
  bool pending = false;
  for (char c : text) {
    if (c == '\x1a') break;
    if (c == '\n') {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines.push_back(line);
      line.clear();
      pending = false;
    } else {
      line += c;
      pending = true;
    }
  }
  if (pending) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

bool isBatchScriptName(const std::string& path) {
  std::string ending = lowerAscii(fileEnding(path));
  return ending == ".cmd" || ending == ".bat";
}

}  // namespace brv
