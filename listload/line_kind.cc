/*
 * Sorts one listing line into its kind by testing a trimmed copy, and reports the keyword it found
 * on the way.
 */
#include "listload/line_kind.h"

#include <cstring>
#include <string>

#include "lib/text.h"
#include "listload/path_statement.h"

namespace brv {

LineKind lineKindOf(const char* line, Keyword* keyword) {
  std::string trimmed = line;
  trimBlanks(trimmed.data(), BlankOnly::empty);
  trimmed.resize(std::strlen(trimmed.c_str()));
  Keyword found = Keyword::none;
  LineKind kind = LineKind::file;
  if (trimmed.empty()) {
    kind = LineKind::empty;
  } else if (trimmed[0] == '!' || trimmed[0] == ';') {
    kind = LineKind::comment;
  } else if ((found = keywordOf(trimmed.c_str())) != Keyword::none) {
    kind = LineKind::keyword;
  } else if (isPathStatement(line)) {
    // Tested on the line as read, not on the trimmed copy, so blanks in front of the statement
    // count.
    kind = LineKind::pathStatement;
  }
  if (keyword != nullptr) *keyword = found;
  return kind;
}

}  // namespace brv
