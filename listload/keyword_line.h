// The keyword lines of a listing header ("#BASE: 5") and the checks on
// their values.
#pragma once

#include <cstdint>

#include "listload/listing_settings.h"

namespace brv {

// In the order they are tested. `init` needs a file read, which the parser
// does itself.
enum class Keyword { none, base, area, cdrom, password, name, size, desc, init };

// The keyword `line` begins with (exact letter case), or none.
Keyword keywordOf(const char* line);
// "#BASE:" and so on.
const char* keywordText(Keyword keyword);

enum class ValueCheck {
  accepted,
  truncated,  // "#PASSWORD:" longer than 10 characters: the first 10 kept
  rejected,   // "Invalid Parm in line %u"
};

// The value of a keyword line (`line` trimmed, starting with the keyword),
// prepared as its keyword wants: every blank removed, or for "#DESC:"
// trimmed. Changes `line` in place and returns where the value begins.
char* keywordValue(Keyword keyword, char* line);

// Checks `value` and stores it in `settings`; nothing is stored when it is
// rejected. Not for `init`.
ValueCheck applyKeywordValue(Keyword keyword, const char* value, ListingSettings* settings);

}  // namespace brv
