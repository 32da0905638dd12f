// What the listing parser takes a line for, decided in this order: a
// comment ("!" or ";" after trimming), an empty line, a keyword line (a
// line whose first non-blank is "#" is trimmed first), a path statement
// ("PATH[" in column 1), else a file line. The drive lister writes a file
// line only when this says it is one.
#pragma once

#include "listload/keyword_line.h"

namespace brv {

enum class LineKind { comment, empty, keyword, pathStatement, file };

// `line` as the line reader returned it; `*keyword` gets the keyword of a
// keyword line.
LineKind lineKindOf(const char* line, Keyword* keyword = nullptr);

}  // namespace brv
