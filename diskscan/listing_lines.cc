/*
 * Builds the text of a drive listing and tests beforehand whether the loader would take a line as
 * meant. The layout of a file line stands only in formatFileLine; fileLineReadsBack formats a
 * trial line with it and puts that through lineKindOf, so the test follows the layout. The column
 * tests are separate: a line can read back as a file line and still overrun its columns.
 */
#include "diskscan/listing_lines.h"

#include <cstdio>

#include "lib/plain_name.h"
#include "listload/line_kind.h"
#include "listload/listing_parser.h"

namespace brv {

std::string listingHeader(char drive) {
  std::string header = "#NAME: 1-12\r\n#SIZE: 14-22\r\n#CDROM: ";
  header += drive;
  header += "\r\n#INIT: \r\n#BASE: \r\n#AREA: \r\n#DESC: \r\n";
  return header;
}

std::string pathStatementLine(uint32_t index, const std::string& path) {
  return "PATH[" + std::to_string(index) + "]: " + path + "  \r\n";
}

size_t formatFileLine(const char* name, uint32_t size, char* line) {
  // Both widths are minimums, so a long name or a ten-digit size pushes the rest to the right.
  // snprintf returns the length it wanted, not what it stored: a cut line must be counted as the
  // 299 bytes before the terminator.
  int length = std::snprintf(line, kFileLineCapacity, "%-12s %9lu\r\n", name,
                             static_cast<unsigned long>(size));
  if (length < 0) length = 0;
  if (static_cast<size_t>(length) >= kFileLineCapacity) {
    length = static_cast<int>(kFileLineCapacity - 1);
  }
  return static_cast<size_t>(length);
}

bool isListableName(const std::string& name) {
  // rfind from position 0 tests only the beginning, so "PATH[" further inside a name does no harm.
  return !name.empty() && isPlainName(name) && name.find(' ') == std::string::npos &&
         name[0] != '#' && name[0] != '!' && name[0] != ';' && name.rfind("PATH[", 0) != 0;
}

bool fileLineReadsBack(const std::string& name, uint32_t size) {
  if (!isListableName(name) || name.size() >= kFileLineCapacity) return false;
  char line[kFileLineCapacity];
  size_t length = formatFileLine(name.c_str(), size, line);
  // The reader keeps a line whole when its LF is among its first bytes.
  if (length > static_cast<size_t>(kListingLineLength)) return false;
  line[length - 2] = '\0';  // the CR LF
  return lineKindOf(line) == LineKind::file;
}

bool nameFitsColumns(const std::string& name) {
  return name.size() <= 12 && name.find(' ') == std::string::npos;
}

bool sizeFitsColumns(uint32_t size) { return size < 1000000000u; }

}  // namespace brv
