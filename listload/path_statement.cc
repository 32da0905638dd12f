/*
 * Recognises a path statement by its first five characters and splits it into an index and a
 * cleaned directory. parsePathStatement skips those characters unchecked, so isPathStatement must
 * have accepted the line first.
 */
#include "listload/path_statement.h"

#include <cstring>

#include "lib/text.h"
#include "listload/column_range.h"

namespace brv {
namespace {

constexpr char kPathPrefix[] = "PATH[";
constexpr size_t kPrefixLength = sizeof(kPathPrefix) - 1;

bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

bool beginsWithDrive(const char* directory) {
  return isLetter(directory[0]) && directory[1] == ':' && directory[2] == '\\';
}

}  // namespace

bool isPathStatement(const char* line) {
  return std::strncmp(line, kPathPrefix, kPrefixLength) == 0;
}

PathCheck parsePathStatement(const char* line, PathStatement* statement) {
  const char* rest = line + kPrefixLength;
  if (std::strchr(rest, ']') == nullptr) return PathCheck::invalid;
  uint32_t index = leadingNumber(rest);
  const char* colon = std::strchr(rest, ':');
  if (colon == nullptr) return PathCheck::invalid;
  char directory[256];
  std::strncpy(directory, colon + 1, sizeof directory - 1);
  // strncpy writes no terminator when the text fills all 255 characters.
  directory[sizeof directory - 1] = '\0';
  removeBlanks(directory, BlankOnly::empty);
  upperCase(directory);
  // Measured once the blanks are gone, so they do not count toward the 65, and before the drive
  // check, so an overlong directory is tooLong even without a drive. The strcpy below relies on
  // this limit.
  if (std::strlen(directory) > kPathStatementLength) return PathCheck::tooLong;
  if (!beginsWithDrive(directory) || index > UINT16_MAX) {
    return PathCheck::invalid;
  }
  statement->index = static_cast<uint16_t>(index);
  std::strcpy(statement->directory, directory);
  return PathCheck::valid;
}

}  // namespace brv
