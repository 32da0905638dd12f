/*
 * Turns an archive extension and an operation letter into a command template. The extension
 * becomes a section key such as "ZIP:", and archiverCommand looks for the letter in that section
 * of COMPRESS.LST first. A list that is missing, unreadable or empty, or has no entry for the
 * letter, leads to the built-in table, whose programs get the archiver directory put in front.
 */
#include "lib/archiver.h"

#include <cstring>

#include "lib/console.h"
#include "lib/file_access.h"
#include "lib/line_reader.h"
#include "lib/path_remap.h"
#include "lib/shown_text.h"
#include "lib/text.h"
#include "platform/owned_file.h"

namespace brv {

namespace {

constexpr int kListLineMax = 80;
constexpr char kLetters[] = "CDLTK";  // the order of BuiltInKind::commands

struct BuiltInKind {
  const char* name;
  const char* commands[5];  // nullptr: the kind has no such command
};

// inArchiverDir splits a template at its first blank, so one must follow the program name.
constexpr BuiltInKind kBuiltInTable[] = {
    {"ZIP",
     {"pkzip2.exe -u %s", "pkunzip2.exe -o %s", "pkunzip2.exe -v %s", "pkunzip2.exe -t %s",
      "pkzip2.exe -zq %s"}},
    {"ARC", {"arc2.exe u %s", "arc2.exe x %s", "arc2.exe l %s", "arc2.exe t %s", nullptr}},
    {"ZOO", {"zoo.exe a %s", "zoo.exe x %s", "zoo.exe l %s", nullptr, nullptr}},
    {"LZH", {"lh.exe A %s", "lh.exe X %s", "lh.exe L %s", "lh.exe T %s", nullptr}},
};

char upperLetter(char letter) {
  return letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 32) : letter;
}

// "zip", ".Zip", "ZIP:" all give "ZIP:"; nothing left of the name gives "".
std::string sectionKey(const std::string& extension) {
  std::string key = extension;
  removeBlanks(key.data());
  // removeBlanks shortens the text in place but not the string's size, which is cut back here to
  // the new terminator.
  key.resize(std::strlen(key.c_str()));
  if (!key.empty() && key[0] == '.') key.erase(0, 1);
  key = key.substr(0, key.find(':'));
  if (key.empty()) return std::string();
  upperCase(key.data());
  return key + ':';
}

// The archiver directory put before a built-in command's program; the
// program's path is quoted when it holds a blank, so that the interpreter
// takes it as one word.
std::string inArchiverDir(const std::string& archiverDir, const char* command) {
  const char* arguments = std::strchr(command, ' ');
  std::string program = joinPath(archiverDir, std::string(command, arguments - command));
  // With the directory C:\MY ARC, "arc2.exe u %s" gives "C:\MY ARC\arc2.exe" u %s, the arguments
  // outside the quotes.
  if (program.find(' ') != std::string::npos) program = '"' + program + '"';
  return program + arguments;
}

std::string builtInCommand(const std::string& key, char letter, const std::string& archiverDir) {
  const char* slot = std::strchr(kLetters, letter);
  // strchr also finds the terminator, so a zero letter would give slot 5, one past the commands.
  if (letter == '\0' || slot == nullptr) return std::string();
  for (const BuiltInKind& kind : kBuiltInTable) {
    // The name is sought inside the key, so the key's colon does no harm. The first kind that
    // matches settles the answer, even with a nullptr slot: T for ZOO gives an empty string.
    if (findText(0, key.c_str(), kind.name) < 0) continue;
    const char* command = kind.commands[slot - kLetters];
    return command != nullptr ? inArchiverDir(archiverDir, command) : std::string();
  }
  return std::string();
}

void deleteAt(char* text, int16_t position) {
  std::memmove(text + position, text + position + 1, std::strlen(text + position + 1) + 1);
}

// "d = unzip  -o %s" gives "d=unzip -o %s".
void normaliseEntry(char* line) {
  // Squeezing first leaves at most one blank on either side of the '=', so one deletion each is
  // enough. In "d = x" the blank at 1 goes, then the one now at 2.
  squeezeBlanks(line);
  int16_t before = findText(0, line, " =");
  if (before >= 0) deleteAt(line, before);
  int16_t after = findText(0, line, "= ");
  if (after >= 0) deleteAt(line, static_cast<int16_t>(after + 1));
}

bool isSectionHeader(char* line) {  // `line` is trimmed
  return line[0] == '.';
}

bool headerNames(char* line, const std::string& key) {
  removeBlanks(line);
  upperCase(line);
  // The key's colon takes part in the match: "ZIP:" is found in ".ZIP:" but not in ".ZIPX:".
  return findText(0, line, key.c_str()) >= 0;
}

// The entry for `letter` in the first section that names `key`.
bool findEntry(LineReader& reader, const std::string& key, char letter, std::string* command) {
  char line[kListLineMax + 1];
  bool inSection = false;
  while (reader.readLine(line, kListLineMax) > 0) {
    trimBlanks(line);
    if (!inSection) {
      inSection = isSectionHeader(line) && headerNames(line, key);
      continue;
    }
    if (isSectionHeader(line)) return false;
    normaliseEntry(line);
    if (upperLetter(line[0]) == letter && line[1] == '=') {
      *command = line + 2;
      return true;
    }
  }
  return false;
}

// Opens COMPRESS.LST; false (reported when it exists) when it cannot be read.
bool openList(const ArchiverDirs& dirs, const std::string& path, OwnedFile* list) {
  // Test and open both go through the remapper when there is one, so that they look for the same
  // file.
  int exists = dirs.remapper != nullptr ? dirs.remapper->fileExists(path) : fileExists(path);
  if (!exists) return false;
  Result result = dirs.remapper != nullptr
                      ? dirs.remapper->openRemapped(path, readExisting, list->receive())
                      : list->open(path, readExisting);
  if (result != rc::ok) {
    printMessage("\r\n\a<< Error %u opening \"%s\" >>\r\n", result.code(), shownText(path).c_str());
    return false;
  }
  if (openFileSize(list->get()) == 0) {
    printMessage("\r\n\a<< File \"%s\" is empty! >>\r\n", shownText(path).c_str());
    return false;
  }
  return true;
}

}  // namespace

std::string archiverCommand(const ArchiverDirs& dirs, const std::string& extension, char letter) {
  letter = upperLetter(letter);
  std::string key = sectionKey(extension);
  if (key.empty()) return std::string();
  std::string path = joinPath(dirs.sessionDir, "COMPRESS.LST");
  OwnedFile list;  // only read
  if (openList(dirs, path, &list)) {
    LineReader reader(list.get(), kDefaultLineRules, dirs.retryReads);
    std::string command;
    // An entry with nothing after its '=' counts as found, so its empty command is returned and
    // the built-in one is not used.
    if (findEntry(reader, key, letter, &command)) return command;
  }
  return builtInCommand(key, letter, dirs.archiverDir);
}

}  // namespace brv
