/*
 * Turns the interpreter's own arguments into one of two requests: read standard input, or run a
 * command text that may also be marked as a script file. Leading switches are skipped first,
 * because what follows them decides the case.
 */
#include "tools/runtime/cmd/invocation.h"

#include <cstddef>

#include "tools/runtime/cmd/command_names.h"
#include "tools/runtime/cmd/script_text.h"

namespace brv {
namespace {

bool isSwitch(const std::string& argument, const char* name) {
  return lowerAscii(argument) == name;
}

std::string quotedWhenNeeded(const std::string& word) {
  if (!word.empty() && word.find_first_of(" \t") == std::string::npos) {
    return word;
  }
  return "\"" + word + "\"";
}

std::string joinedWords(const std::vector<std::string>& words, size_t from) {
  // A single word is taken as a complete command text; quoting it would turn "copy a b" into one
  // word.
  if (words.size() == from + 1) return words[from];
  std::string text;
  for (size_t i = from; i < words.size(); ++i) {
    if (i > from) text += ' ';
    text += quotedWhenNeeded(words[i]);
  }
  return text;
}

}  // namespace

Invocation parseInvocation(const std::vector<std::string>& arguments) {
  Invocation invocation;
  size_t first = 0;
  // "/q" and "/d" change nothing here: there is no echo of /c commands and
  // no autorun to skip.
  while (first < arguments.size() &&
         (isSwitch(arguments[first], "/q") || isSwitch(arguments[first], "/d"))) {
    ++first;
  }
  if (first == arguments.size()) {
    invocation.fromStandardInput = true;
    return invocation;
  }
  if (isSwitch(arguments[first], "/c") || isSwitch(arguments[first], "/k")) {
    ++first;
  } else if (isBatchScriptName(arguments[first])) {
    // The index stays put, so the script name also becomes the first word of the command text,
    // followed by its arguments.
    invocation.scriptFile = arguments[first];
  }
  if (first < arguments.size()) {
    invocation.commandText = joinedWords(arguments, first);
  }
  return invocation;
}

}  // namespace brv
