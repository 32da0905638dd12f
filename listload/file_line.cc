/*
 * Cuts a listing line into name, size and description by the configured columns. The name is read
 * and checked first, and only an accepted one leads on to the other two fields. The description
 * comes from the line when its columns are set and from the fixed settings text otherwise.
 */
#include "listload/file_line.h"

#include <cstring>

#include "lib/text.h"

namespace brv {
namespace {

// The first failing test decides the result, so a long name with "<" counts as too long. An empty
// name passes.
NameCheck checkName(const char* name) {
  if (std::strlen(name) > kFileNameLength) return NameCheck::tooLong;
  if (std::strpbrk(name, "<>") != nullptr) return NameCheck::illegalChars;
  const char* dot = std::strchr(name, '.');
  if (dot != nullptr && std::strchr(dot + 1, '.') != nullptr) {
    return NameCheck::illegalName;
  }
  return NameCheck::accepted;
}

uint32_t readSize(const char* line, ColumnRange columns) {
  char field[kLastColumn + 1];
  copyColumns(line, columns, field);
  removeBlanks(field, BlankOnly::empty);
  return leadingNumber(field);
}

void readDescription(const char* line, const ListingSettings& settings, char* description) {
  if (!settings.descriptionColumns.isSet()) {
    std::strcpy(description, settings.description);
    return;
  }
  char field[kLastColumn + 1];
  copyColumns(line, settings.descriptionColumns, field);
  // The columns can span up to 200 characters, more than the description holds, so the field is
  // cut before the unbounded copy; a shorter field keeps its own earlier end.
  field[kDescriptionLength] = '\0';
  std::strcpy(description, field);
}

}  // namespace

NameCheck readFileLine(const char* line, const ListingSettings& settings, FileEntry* entry) {
  copyColumns(line, settings.nameColumns, entry->name);
  removeBlanks(entry->name, BlankOnly::empty);
  NameCheck check = checkName(entry->name);
  // A rejected name stays in entry for the warning; size and description are left as they were.
  if (check != NameCheck::accepted) return check;
  entry->size = readSize(line, settings.sizeColumns);
  readDescription(line, settings, entry->description);
  return NameCheck::accepted;
}

const char* nameWarningFormat(NameCheck check) {
  switch (check) {
    case NameCheck::tooLong:
      return "Warning, Line %u: Filename \"%s\" exceeds 12 characters";
    case NameCheck::illegalChars:
      return "Warning, Line %u: Filename \"%s\" contains illegal characters";
    case NameCheck::illegalName:
      return "Warning, Line %u: Illegal Filename \"%s\"";
    case NameCheck::accepted:
      break;
  }
  return "";
}

}  // namespace brv
