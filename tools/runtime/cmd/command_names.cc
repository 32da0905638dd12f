/*
 * Sorts and takes apart the words of a command line by their characters alone, without asking the
 * file system. hasDriveLetter is the shared test behind drive changes, path arguments and
 * lastComponent; fileEnding and bareProgramName in turn build on lastComponent. Letter case is
 * folded for ASCII letters only, so results do not depend on the locale.
 */
#include "tools/runtime/cmd/command_names.h"

#include <string>
#include <utility>

namespace brv {
namespace {

bool isAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// The two ASCII cases lie 32 apart: 'c' (99) becomes 'C' (67).
char upperAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }

bool hasProgramEnding(const std::string& name) {
  // Both accepted endings are four characters long; callers rely on that when they cut 4 off the
  // name.
  std::string ending = lowerAscii(fileEnding(name));
  return ending == ".exe" || ending == ".com";
}

}  // namespace

std::string lowerAscii(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  }
  return text;
}

InternalCommand internalCommandOf(const std::string& word) {
  static const std::pair<const char*, InternalCommand> kNames[] = {
      {"copy", InternalCommand::copy},     {"ren", InternalCommand::rename},
      {"rename", InternalCommand::rename}, {"del", InternalCommand::del},
      {"erase", InternalCommand::del},     {"cd", InternalCommand::chdir},
      {"chdir", InternalCommand::chdir},   {"echo", InternalCommand::echo},
      {"rem", InternalCommand::rem},       {"exit", InternalCommand::exit},
      {"dir", InternalCommand::dir},       {"tree", InternalCommand::tree},
      {"call", InternalCommand::call},
  };
  std::string lower = lowerAscii(word);
  for (const auto& [name, command] : kNames) {
    // The whole word has to match, so "copy.exe" yields none although "copy" is in the table.
    if (lower == name) return command;
  }
  return InternalCommand::none;
}

bool isGluedDirectoryChange(const std::string& word, std::string* path) {
  std::string lower = lowerAscii(word);
  for (const char* name : {"chdir", "cd"}) {
    size_t length = std::char_traits<char>::length(name);
    // The size must exceed the name's length before word[length] is read, so plain "cd" fails
    // here. "cd..": length 2, word[2] is '.', path "..". "cdrom.exe" has 'r' there and is refused.
    if (lower.size() > length && lower.compare(0, length, name) == 0 &&
        (word[length] == '.' || word[length] == '\\')) {
      *path = word.substr(length);
      return true;
    }
  }
  return false;
}

bool hasDriveLetter(const std::string& path, char* letter) {
  if (path.size() < 2 || !isAsciiLetter(path[0]) || path[1] != ':') {
    return false;
  }
  *letter = upperAscii(path[0]);
  return true;
}

bool isDriveChange(const std::string& word, char* letter) {
  return word.size() == 2 && hasDriveLetter(word, letter);
}

bool isPathArgument(const std::string& argument) {
  char letter = 0;
  return argument.find('\\') != std::string::npos || hasDriveLetter(argument, &letter);
}

bool hasWildcards(const std::string& name) { return name.find_first_of("*?") != std::string::npos; }

bool isSwitch(const std::string& argument) {
  if (argument.size() < 2 || argument[0] != '/' || argument[1] == '/') {
    return false;
  }
  // argument[2] is read only when there are three characters or more, because size 2 has already
  // answered true. "/a:h" passes by its colon, "/tmp" fails on 'm'.
  return argument.size() == 2 || (argument.size() == 3 && argument[1] == '-') || argument[2] == ':';
}

std::string lastComponent(const std::string& path) {
  size_t cut = path.find_last_of("\\/");
  std::string last = cut == std::string::npos ? path : path.substr(cut + 1);
  char letter = 0;
  // A drive prefix is cut only when no separator was found: "C:x.cmd" gives "x.cmd", and "C:"
  // alone gives an empty name.
  if (cut == std::string::npos && hasDriveLetter(last, &letter)) {
    last = last.substr(2);
  }
  return last;
}

std::string fileEnding(const std::string& path) {
  std::string last = lastComponent(path);
  // Searching only the last component keeps a dot in a directory name out: "C:\A.B\script" has no
  // ending.
  size_t dot = last.rfind('.');
  return dot == std::string::npos ? std::string() : last.substr(dot);
}

std::vector<std::string> programNameCandidates(const std::string& name) {
  if (hasProgramEnding(name)) {
    return {name, name.substr(0, name.size() - 4)};
  }
  return {name, name + ".exe", name + ".com"};
}

std::string bareProgramName(const std::string& name) {
  std::string bare = lastComponent(name);
  if (hasProgramEnding(bare)) bare.resize(bare.size() - 4);
  return lowerAscii(bare);
}

}  // namespace brv
