// cmd's parser over arbitrary text: a batch script split into lines, each
// line into words and redirections, every word through the name helpers;
// and the words of "cmd /c w1 w2 ..." (input split at NULs) joined into a
// command text that parses back into the same words.
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "tools/runtime/cmd/command_line.h"
#include "tools/runtime/cmd/command_names.h"
#include "tools/runtime/cmd/invocation.h"
#include "tools/runtime/cmd/rename_pattern.h"
#include "tools/runtime/cmd/script_text.h"

namespace {

using brv::fuzz::check;

void nameHelpers(const std::string& word) {
  std::string path;
  char letter = 0;
  brv::internalCommandOf(word);
  brv::isGluedDirectoryChange(word, &path);
  brv::isDriveChange(word, &letter);
  brv::hasDriveLetter(word, &letter);
  brv::isPathArgument(word);
  brv::isSwitch(word);
  brv::isBatchScriptName(word);
  check(word.size() >= brv::lastComponent(word).size(), "a last component is part of the path");
  check(brv::lastComponent(word).size() >= brv::fileEnding(word).size(),
        "an ending is part of the last component");
  check(!brv::programNameCandidates(word).empty(), "a name to try");
  brv::bareProgramName(word);
}

void scriptLines(const std::string& text) {
  for (const std::string& line : brv::splitScriptLines(text)) {
    check(line.find_first_of("\n\x1a") == std::string::npos, "a script line holds no LF or Ctrl-Z");
    brv::CommandLine parsed;
    std::string error;
    if (!brv::parseCommandLine(line, &parsed, &error)) continue;
    for (const brv::Redirection& r : parsed.redirections) {
      if (r.copyOf < 0) {
        check(!r.target.empty(), "a redirection names a file or copies a handle");
      } else {
        check(r.target.empty() &&
                  ((r.handle == 1 && r.copyOf == 2) || (r.handle == 2 && r.copyOf == 1)),
              "a copy is 1>&2 or 2>&1");
      }
    }
    for (const std::string& word : parsed.words) nameHelpers(word);
    if (parsed.words.size() >= 2) brv::applyRenamePattern(parsed.words[0], parsed.words[1]);
  }
}

// Words the joined text can carry unchanged: not empty, no quote or
// redirection character, and a first word that is no "@", label or rem.
bool carriedUnchanged(const std::vector<std::string>& words) {
  if (words.size() < 2) return false;  // one word is the text as it is
  for (const std::string& word : words) {
    if (word.empty() || word.find_first_of("\"<>") != std::string::npos) return false;
  }
  const std::string& first = words[0];
  if (first.find_first_not_of(" \t@") != 0 || first[0] == ':') return false;
  std::string head = brv::lowerAscii(first.substr(0, 4));
  return head.rfind("rem", 0) != 0 || (head.size() > 3 && head[3] != ' ' && head[3] != '\t');
}

void invocationWords(const std::string& text) {
  std::vector<std::string> words;
  size_t start = 0;
  for (size_t nul; (nul = text.find('\0', start)) != std::string::npos; start = nul + 1)
    words.push_back(text.substr(start, nul - start));
  words.push_back(text.substr(start));
  std::vector<std::string> arguments{"/c"};
  arguments.insert(arguments.end(), words.begin(), words.end());
  brv::Invocation invocation = brv::parseInvocation(arguments);
  if (!carriedUnchanged(words)) return;
  brv::CommandLine parsed;
  std::string error;
  check(brv::parseCommandLine(invocation.commandText, &parsed, &error), "the joined words parse");
  check(parsed.words == words, "the joined words come back as they were");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  scriptLines(text);
  invocationWords(text);
  return 0;
}
