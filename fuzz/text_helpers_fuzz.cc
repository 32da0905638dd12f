// The text helpers every reader cleans its lines with, against plain
// std::string versions of what they promise. Input: the text, and after
// its first NUL a pattern for findText.
#include <cstring>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "lib/text.h"

namespace {

using brv::fuzz::check;

using Helper = void (*)(char*);

// The helper edits a NUL-terminated copy in place, and the result is read back up to its first
// NUL, so a shortened text compares correctly.
std::string applied(const std::string& text, Helper helper) {
  std::vector<char> buffer(text.begin(), text.end());
  buffer.push_back('\0');
  helper(buffer.data());
  return buffer.data();
}

// True for the empty text too, so the callers below that return early on it always go on with at
// least one non-blank.
bool blankOnly(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

std::string trimmed(const std::string& text) {
  // A text of blanks comes back unchanged; without this return substr would get npos as its start
  // and throw.
  if (blankOnly(text)) return text;
  return text.substr(text.find_first_not_of(' '),
                     text.find_last_not_of(' ') - text.find_first_not_of(' ') + 1);
}

std::string withoutBlanks(const std::string& text) {
  if (blankOnly(text)) return text;
  std::string out;
  for (char c : text)
    if (c != ' ') out += c;
  return out;
}

std::string squeezed(const std::string& text) {
  if (blankOnly(text)) return text;
  std::string out;
  // Trimming first means the first character kept is not a blank, so out.back() is never called on
  // an empty string: " a  b " gives "a b".
  for (char c : trimmed(text))
    if (c != ' ' || out.back() != ' ') out += c;
  return out;
}

std::string cleaned(std::string line, brv::LineRules rules) {
  // Cutting at CR and then at LF ends the line at whichever comes first; with neither, npos keeps
  // it whole.
  line = line.substr(0, line.find('\r'));
  line = line.substr(0, line.find('\n'));
  if (rules.tabsToBlanks)
    for (char& c : line)
      if (c == '\t') c = ' ';
  if (rules.cutAtCtrlZ) line = line.substr(0, line.find('\x1a'));
  return line;
}

// Only ASCII a to z change; bytes above 127 stay as they are, whatever the locale.
std::string upper(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string input(reinterpret_cast<const char*>(data), size);
  std::string text = input.substr(0, input.find('\0'));
  // Input without a NUL gives an empty pattern; "ab", NUL, "cd" searches "ab" for "cd".
  std::string pattern = text.size() < input.size() ? input.substr(text.size() + 1) : "";
  pattern = pattern.substr(0, pattern.find('\0'));
  check(applied(text, brv::upperCase) == upper(text), "upperCase");
  check(applied(text, [](char* t) { brv::trimBlanks(t); }) == trimmed(text), "trimBlanks");
  check(applied(text, [](char* t) { brv::removeBlanks(t); }) == withoutBlanks(text),
        "removeBlanks");
  check(applied(text, [](char* t) { brv::removeBlanks(t, brv::BlankOnly::empty); }) ==
            (blankOnly(text) ? "" : withoutBlanks(text)),
        "removeBlanks, blank-only texts emptied");
  check(applied(text, brv::squeezeBlanks) == squeezed(text), "squeezeBlanks");
  check(applied(text, [](char* t) { brv::cleanLine(t); }) == cleaned(text, brv::kDefaultLineRules),
        "cleanLine");
  check(applied(text, [](char* t) { brv::cleanLine(t, brv::kKeepTabs); }) ==
            cleaned(text, brv::kKeepTabs),
        "cleanLine keeping tabs");
  check(brv::isBlank(text.c_str()) == (blankOnly(text) ? 1 : 0), "isBlank");
  // The limit keeps every start and position within int16_t.
  if (text.size() < 32767) {
    // The start may equal the text's length: 5 characters and a pattern of 8 give 8 % 6 = 2.
    int16_t start = static_cast<int16_t>(pattern.size() % (text.size() + 1));
    // std::string finds an empty pattern at the start, but findText must answer -1.
    size_t expected = pattern.empty() ? std::string::npos : text.find(pattern, start);
    int16_t found = brv::findText(start, text.c_str(), pattern.c_str());
    check(found == (expected == std::string::npos ? -1 : static_cast<int16_t>(expected)),
          "findText");
  }
  return 0;
}
