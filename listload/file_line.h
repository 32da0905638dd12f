// The fields of one file line of a listing, cut from the columns that the
// "#NAME:", "#SIZE:" and "#DESC:" settings give.
#pragma once

#include <cstdint>

#include "listload/listing_settings.h"

namespace brv {

inline constexpr int kFileNameLength = 12;

struct FileEntry {
  char name[kLastColumn + 1] = {};  // blanks removed
  uint32_t size = 0;
  char description[kDescriptionLength + 1] = {};
};

enum class NameCheck {
  accepted,
  tooLong,       // "Warning, Line %u: Filename \"%s\" exceeds 12 characters"
  illegalChars,  // "... contains illegal characters" ("<" or ">")
  illegalName,   // "Warning, Line %u: Illegal Filename \"%s\"" (two dots)
};

// Cuts the fields of `line` (as read) into `entry` and checks the name.
NameCheck readFileLine(const char* line, const ListingSettings& settings, FileEntry* entry);

// The warning for a rejected name, with "%u" and "%s" for line and name.
const char* nameWarningFormat(NameCheck check);

}  // namespace brv
