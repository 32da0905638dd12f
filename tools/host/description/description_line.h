// One directive of a plain-text description, as brvhost and qwkpack read
// them: a keyword, positional words, key=value options and an optional
// verbatim text block ("<<END" ... "END").
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace brv {

struct DescriptionLine {
  int number = 0;                  // 1-based line of the keyword
  std::vector<std::string> words;  // words[0] is the keyword, lower-cased
  // Options in the order given; keys lower-cased, values as written.
  std::vector<std::pair<std::string, std::string>> options;
  bool hasBody = false;           // a "<<END" text block followed
  std::vector<std::string> body;  // its lines, without line ends
};

// Splits one line into words and options. Words are separated by blanks or
// tabs; "a b" quotes a word with blanks ("" inside quotes is one quote);
// key=value is an option when key holds only letters, digits, '_', '.'
// and '-'; value may be quoted. A last token "<<END" announces a text block
// whose end word is stored in `*bodyEnd`. On error returns false with a
// message (no line number) in `*error`.
bool splitDescriptionLine(const std::string& text, DescriptionLine* line, std::string* bodyEnd,
                          std::string* error);

}  // namespace brv
