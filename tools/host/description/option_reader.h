// Typed access to the words and options of one directive. Each read marks
// what it used; finish() then reports the first bad value, an option that
// nothing read (a misspelt key) or a word too many, with the line number.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/host/description/description_line.h"
#include "tools/host/description/description_reader.h"

namespace brv {

class OptionReader {
 public:
  explicit OptionReader(const DescriptionLine& line);

  const std::string& keyword() const { return line_.words[0]; }
  int lineNumber() const { return line_.number; }
  // Positional words after the keyword.
  size_t wordCount() const { return line_.words.size() - 1; }
  // Word `index` (0 = first after the keyword); a missing one is an error
  // that names `what`.
  std::string word(size_t index, const char* what);
  int64_t numberWord(size_t index, const char* what, int64_t min, int64_t max);

  bool has(const std::string& key) const;
  std::string text(const std::string& key, const std::string& fallback = "");
  int64_t number(const std::string& key, int64_t fallback, int64_t min, int64_t max);
  // 1/0, yes/no, true/false, on/off.
  bool flag(const std::string& key, bool fallback);
  // Exactly one character (any byte), or the fallback when absent.
  char character(const std::string& key, char fallback);

  // The verbatim text block, or null when the line has none. A block that
  // nothing asked for is an error at finish().
  const std::vector<std::string>* body();

  // Records a failure (the first one counts).
  void fail(const std::string& message);
  bool ok() const { return error_.empty(); }
  [[nodiscard]] bool finish(DescriptionError* error);

 private:
  const std::string* find(const std::string& key);
  int64_t parsed(const std::string& text, const std::string& what, int64_t min, int64_t max);

  const DescriptionLine& line_;
  std::vector<bool> optionUsed_;
  std::vector<bool> wordUsed_;
  bool bodyUsed_ = false;
  std::string error_;
};

// Decimal, or hexadecimal after 0x, with an optional '-'. False on any
// other text or an overflow of 64 bits.
bool parseInteger(const std::string& text, int64_t* value);

}  // namespace brv
