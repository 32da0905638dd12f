/*
 * Cuts a description into lines and turns each directive into a DescriptionLine, attaching the
 * text block that follows it where one is announced. The first error stops the reading and is
 * stored with the directive's line number.
 */
#include "tools/host/description/description_reader.h"

#include <fstream>
#include <sstream>

#include "lib/text_lines.h"

namespace brv {
namespace {

bool isSkipped(const std::string& line) {
  size_t first = line.find_first_not_of(" \t");
  return first == std::string::npos || line[first] == '#';
}

// Only trailing blanks are forgiven. For the end word EOF, a line "EOF  " closes the block, while
// " EOF" and "eof" remain part of the text.
bool isBodyEnd(const std::string& line, const std::string& end) {
  size_t last = line.find_last_not_of(" \t");
  return last != std::string::npos && line.substr(0, last + 1) == end;
}

}  // namespace

bool readDescription(const std::string& text, std::vector<DescriptionLine>* lines,
                     DescriptionError* error) {
  std::vector<std::string> raw = splitLines(text, LineCr::drop);
  lines->clear();
  for (size_t i = 0; i < raw.size(); i++) {
    // Applies between directives only. Blank lines and lines with '#' inside a text block are
    // kept, as the inner loop takes them without this test.
    if (isSkipped(raw[i])) continue;
    DescriptionLine line;
    line.number = static_cast<int>(i + 1);
    std::string bodyEnd, message;
    if (!splitDescriptionLine(raw[i], &line, &bodyEnd, &message)) {
      *error = {line.number, message};
      return false;
    }
    if (line.hasBody) {
      size_t j = i + 1;
      while (j < raw.size() && !isBodyEnd(raw[j], bodyEnd)) line.body.push_back(raw[j++]);
      if (j >= raw.size()) {
        *error = {line.number, "text block has no closing line " + bodyEnd};
        return false;
      }
      i = j;
    }
    lines->push_back(std::move(line));
  }
  return true;
}

// An empty file succeeds with empty contents: inserting nothing marks only the string stream as
// failed, and that is not tested.
bool readWholeFile(const std::string& path, std::string* contents) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  *contents = buffer.str();
  return !in.bad();
}

std::string formatDescriptionError(const std::string& fileName, const DescriptionError& error) {
  return fileName + ":" + std::to_string(error.line) + ": " + error.message;
}

}  // namespace brv
