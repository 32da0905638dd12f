/*
 * Splits one line of text into a keyword, words, options and an optional text block marker.
 * splitDescriptionLine skips blanks, lets readToken take one token, and then sorts that token into
 * marker, option or word, in that order of preference. Quoting matters to this choice: a token
 * that opens with a quote is kept as a plain word, whatever it contains. Helpers advance a shared
 * position and report trouble as a message without a line number, which the caller adds.
 */
#include "tools/host/description/description_line.h"

#include <cctype>

#include "lib/text_case.h"

namespace brv {
namespace {

bool isBlankChar(char c) { return c == ' ' || c == '\t'; }

bool isKeyChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.' || c == '-';
}

// Reads a quoted text starting at text[*pos] == '"'; leaves *pos after the
// closing quote.
bool readQuoted(const std::string& text, size_t* pos, std::string* out, std::string* error) {
  size_t i = *pos + 1;
  out->clear();
  while (i < text.size()) {
    if (text[i] == '"') {
      // A doubled quote stands for one quote and does not end the text. In "say ""hi""" the last
      // three quotes are a pair and then the closing one, which gives say "hi".
      if (i + 1 < text.size() && text[i + 1] == '"') {
        out->push_back('"');
        i += 2;
        continue;
      }
      *pos = i + 1;
      return true;
    }
    out->push_back(text[i++]);
  }
  *error = "missing closing quote";
  return false;
}

// Reads one token (word, key=value or quoted word) at text[*pos].
bool readToken(const std::string& text, size_t* pos, std::string* raw, std::string* value,
               bool* quoted, std::string* error) {
  raw->clear();
  *quoted = false;
  if (text[*pos] == '"') {
    *quoted = true;
    if (!readQuoted(text, pos, value, error)) return false;
  } else {
    size_t i = *pos;
    while (i < text.size() && !isBlankChar(text[i]) && text[i] != '"') i++;
    *raw = text.substr(*pos, i - *pos);
    *pos = i;
    *value = *raw;
    // The scan stopped at a quote, which is allowed only straight after '='. For alias="Big J",
    // raw is alias= and value becomes alias=Big J, so splitOption later sees the whole option.
    if (i < text.size() && text[i] == '"') {
      // key="value with blanks"
      std::string rest;
      if (raw->empty() || raw->back() != '=') {
        *error = "quote inside a word: " + *raw;
        return false;
      }
      if (!readQuoted(text, pos, &rest, error)) return false;
      *value = *raw + rest;
    }
  }
  // Catches input such as "a"b, where text touches the closing quote. An unquoted token has
  // already stopped at a blank or at the end.
  if (*pos < text.size() && !isBlankChar(text[*pos])) {
    *error = "no blank after a quoted text";
    return false;
  }
  return true;
}

// "key=value" when the part before the first '=' is a key.
bool splitOption(const std::string& token, std::string* key, std::string* value) {
  // Only the first '=' divides, so Key=v=w gives key and v=w. In C:\A=B the part before it holds
  // ':' and '\', which are not key characters, so the token stays a word.
  size_t eq = token.find('=');
  if (eq == std::string::npos || eq == 0) return false;
  for (size_t i = 0; i < eq; i++)
    if (!isKeyChar(token[i])) return false;
  *key = lowerText(token.substr(0, eq));
  *value = token.substr(eq + 1);
  return true;
}

// At least one key character must follow the two signs, so << alone is an ordinary word. `*end` is
// left as it was when the token is no marker.
bool bodyMarker(const std::string& token, std::string* end) {
  if (token.size() < 3 || token.compare(0, 2, "<<") != 0) return false;
  for (size_t i = 2; i < token.size(); i++)
    if (!isKeyChar(token[i])) return false;
  *end = token.substr(2);
  return true;
}

// A linear search keeps the options in the order given. Keys arrive lower-cased, so A=1 a=2 counts
// as the same key twice.
bool addOption(DescriptionLine* line, const std::string& key, const std::string& value,
               std::string* error) {
  for (const auto& option : line->options) {
    if (option.first == key) {
      *error = "option " + key + " given twice";
      return false;
    }
  }
  line->options.emplace_back(key, value);
  return true;
}

}  // namespace

bool splitDescriptionLine(const std::string& text, DescriptionLine* line, std::string* bodyEnd,
                          std::string* error) {
  // The caller's line may have been used before, so all results of an earlier split are cleared.
  // The line number is left alone, since the caller sets it.
  line->words.clear();
  line->options.clear();
  line->hasBody = false;
  line->body.clear();
  bodyEnd->clear();
  size_t pos = 0;
  while (true) {
    while (pos < text.size() && isBlankChar(text[pos])) pos++;
    if (pos >= text.size()) break;
    // Reached only when another token follows the marker, so trailing blanks after <<END are
    // accepted and further text is refused.
    if (line->hasBody) {
      *error = "text after <<" + *bodyEnd;
      return false;
    }
    std::string raw, value, key, optionValue;
    bool quoted = false;
    if (!readToken(text, &pos, &raw, &value, &quoted, error)) return false;
    // The marker is tested on raw and the option on value, because raw lacks the quoted part of an
    // option.
    if (!quoted && bodyMarker(raw, bodyEnd)) {
      line->hasBody = true;
    } else if (!quoted && splitOption(value, &key, &optionValue)) {
      if (line->words.empty()) {
        *error = "a line must begin with a keyword, not " + key + "=";
        return false;
      }
      if (!addOption(line, key, optionValue, error)) return false;
    } else {
      // Only the first word is lower-cased. Later words can be paths or names, whose case is kept.
      line->words.push_back(line->words.empty() ? lowerText(value) : value);
    }
  }
  if (line->words.empty() && line->hasBody) {
    *error = "a text block needs a keyword before it";
    return false;
  }
  return true;
}

}  // namespace brv
