// Path statements of a listing: "PATH[n]: F:\DIR\SUB" names CD-ROM
// directory n for the file lines that follow.
#pragma once

#include <cstdint>

namespace brv {

inline constexpr int kPathStatementLength = 65;

enum class PathCheck {
  valid,
  invalid,  // "Error, Line %u: Invalid PATH statement"
  tooLong,  // "Error, Line %u: PATHNAME exceeds 65 chars"
};

struct PathStatement {
  uint16_t index = 0;
  char directory[kPathStatementLength + 1] = {};  // upper case, no blanks
};

// True when `line` (as read) is a path statement: "PATH[" in column 1.
bool isPathStatement(const char* line);

// Reads the statement: n before the first "]", the directory after the
// first ":", blanks removed and upper-cased; it must begin with a letter,
// ":" and "\". An index above 65535 is invalid: the catalogue has no room
// for it, and wrapping would overwrite another directory's entry.
PathCheck parsePathStatement(const char* line, PathStatement* statement);

}  // namespace brv
