/*
 * Turns the strings of one split directive into words, numbers, flags and characters, gathering
 * errors on the way. After a failure a read still returns a value of its type, so a caller can
 * read everything in a row and check once. word() and find() set the marks, parsed() holds the
 * number and range check behind numberWord() and number(), and fail() keeps the message. finish()
 * has to come last, since what is unread by then counts as an error.
 */
#include "tools/host/description/option_reader.h"

#include <cctype>

#include "lib/text_case.h"

namespace brv {

bool parseInteger(const std::string& text, int64_t* value) {
  size_t i = 0;
  bool negative = false;
  if (i < text.size() && text[i] == '-') {
    negative = true;
    i++;
  }
  int base = 10;
  // The prefix needs a character after the 0, so "0" stays decimal. "0x" alone moves i to the end
  // and is refused just below.
  if (text.size() > i + 1 && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    base = 16;
    i += 2;
  }
  if (i >= text.size()) return false;
  uint64_t result = 0;
  for (; i < text.size(); i++) {
    int digit;
    char c = static_cast<char>(std::tolower(static_cast<unsigned char>(text[i])));
    if (c >= '0' && c <= '9')
      digit = c - '0';
    else if (base == 16 && c >= 'a' && c <= 'f')
      digit = c - 'a' + 10;
    else
      return false;
    if (result > (UINT64_MAX >> 5)) return false;
    result = result * base + digit;
  }
  if (result > static_cast<uint64_t>(INT64_MAX)) return false;
  *value = negative ? -static_cast<int64_t>(result) : static_cast<int64_t>(result);
  return true;
}

// The line needs at least one word and must outlive the reader, which keeps a reference to it and
// hands out pointers into it. The keyword counts as read from the start, or finish() would call it
// unexpected.
OptionReader::OptionReader(const DescriptionLine& line)
    : line_(line), optionUsed_(line.options.size(), false), wordUsed_(line.words.size(), false) {
  wordUsed_[0] = true;
}

std::string OptionReader::word(size_t index, const char* what) {
  if (index + 1 >= line_.words.size()) {
    fail(keyword() + " needs " + what);
    return "";
  }
  wordUsed_[index + 1] = true;
  return line_.words[index + 1];
}

int64_t OptionReader::numberWord(size_t index, const char* what, int64_t min, int64_t max) {
  std::string text = word(index, what);
  // An earlier failure of any read also ends here, with min in place of the word's value.
  if (!ok()) return min;
  return parsed(text, what, min, max);
}

// Leaves the option unmarked, so a caller must still read it or finish() rejects it.
bool OptionReader::has(const std::string& key) const {
  for (const auto& option : line_.options)
    if (option.first == key) return true;
  return false;
}

const std::string* OptionReader::find(const std::string& key) {
  // The first match wins. If a key stood there twice, the second would stay unmarked and finish()
  // would report it as unknown.
  for (size_t i = 0; i < line_.options.size(); i++) {
    if (line_.options[i].first == key) {
      optionUsed_[i] = true;
      return &line_.options[i].second;
    }
  }
  return nullptr;
}

std::string OptionReader::text(const std::string& key, const std::string& fallback) {
  const std::string* value = find(key);
  return value ? *value : fallback;
}

int64_t OptionReader::parsed(const std::string& text, const std::string& what, int64_t min,
                             int64_t max) {
  int64_t value = 0;
  if (!parseInteger(text, &value)) {
    fail(what + " must be a number, not \"" + text + "\"");
    return min;
  }
  if (value < min || value > max) {
    fail(what + " must lie between " + std::to_string(min) + " and " + std::to_string(max) +
         ", not " + text);
    return min;
  }
  return value;
}

int64_t OptionReader::number(const std::string& key, int64_t fallback, int64_t min, int64_t max) {
  const std::string* value = find(key);
  // The fallback is returned as it is, without the range check.
  return value ? parsed(*value, key, min, max) : fallback;
}

bool OptionReader::flag(const std::string& key, bool fallback) {
  const std::string* value = find(key);
  if (!value) return fallback;
  std::string v = lowerText(*value);
  if (v == "1" || v == "yes" || v == "true" || v == "on") return true;
  if (v == "0" || v == "no" || v == "false" || v == "off") return false;
  fail(key + " must be yes or no, not \"" + *value + "\"");
  return fallback;
}

char OptionReader::character(const std::string& key, char fallback) {
  const std::string* value = find(key);
  if (!value) return fallback;
  if (value->size() != 1) {
    fail(key + " must be one character, not \"" + *value + "\"");
    return fallback;
  }
  return (*value)[0];
}

const std::vector<std::string>* OptionReader::body() {
  // Asking is enough to accept a block, even if the caller then ignores the result.
  bodyUsed_ = true;
  return line_.hasBody ? &line_.body : nullptr;
}

void OptionReader::fail(const std::string& message) {
  // An empty error_ stands for success, so a message must never be empty.
  if (error_.empty()) error_ = message;
}

bool OptionReader::finish(DescriptionError* error) {
  // Each check runs only while nothing has failed, so a bad value hides an unknown option, and
  // that hides a surplus word.
  for (size_t i = 0; ok() && i < optionUsed_.size(); i++)
    if (!optionUsed_[i]) fail("unknown option " + line_.options[i].first + "= for " + keyword());
  for (size_t i = 0; ok() && i < wordUsed_.size(); i++)
    if (!wordUsed_[i]) fail("unexpected word \"" + line_.words[i] + "\" for " + keyword());
  if (ok() && line_.hasBody && !bodyUsed_) fail(keyword() + " takes no text block");
  if (ok()) return true;
  *error = {line_.number, error_};
  return false;
}

}  // namespace brv
