// Reads a whole description text into its directives. Blank lines and
// lines whose first non-blank character is '#' are skipped; a directive
// ending in "<<END" takes the following lines verbatim up to a line that
// is exactly END (trailing blanks allowed). CR before LF is dropped.
#pragma once

#include <string>
#include <vector>

#include "tools/host/description/description_line.h"

namespace brv {

// A failure names the 1-based line it was found on.
struct DescriptionError {
  int line = 0;
  std::string message;
};

bool readDescription(const std::string& text, std::vector<DescriptionLine>* lines,
                     DescriptionError* error);

// Reads the file at `path` (a Linux path) whole; false when it cannot.
[[nodiscard]] bool readWholeFile(const std::string& path, std::string* contents);

// "FILE:LINE: message", the form both tools print.
std::string formatDescriptionError(const std::string& fileName, const DescriptionError& error);

}  // namespace brv
