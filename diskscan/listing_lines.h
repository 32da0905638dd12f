// The lines of a drive listing, in the format the listing loader reads:
// seven header lines, then for each directory a path statement and one
// line per file ("%s %9lu": name padded to 12 columns, size in 9).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace brv {

// The header: name and size columns, the CD-ROM drive, and the keywords a
// sysop fills in before loading. Every line ends in CR LF.
std::string listingHeader(char drive);

// "PATH[n]: D:\DIR  " and CR LF.
std::string pathStatementLine(uint32_t index, const std::string& path);

// The file line and CR LF, written into `line` (room for
// kFileLineCapacity); returns its length.
inline constexpr size_t kFileLineCapacity = 300;
size_t formatFileLine(const char* name, uint32_t size, char* line);

// A name the listing may hold, of a file or of a directory on a path: a
// plain name (lib/plain_name.h) without a blank, that does not begin with
// "#", "!", ";" or "PATH[", which the loader would take for a keyword, a
// comment or a path statement.
bool isListableName(const std::string& name);
// True when the file line of `name` and `size` is one the loader reads back
// as a file line: a listable name, on a line its line reader keeps whole.
bool fileLineReadsBack(const std::string& name, uint32_t size);

// The loader reads names from columns 1 to 12 and takes out blanks: a
// longer name, or one with a blank, would come back wrong.
bool nameFitsColumns(const std::string& name);
// Sizes of 1,000,000,000 and more reach past the size columns 14 to 22.
bool sizeFitsColumns(uint32_t size);

}  // namespace brv
