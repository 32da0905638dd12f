// The named fields of one dumped record, in layout order, before they are
// written as text or as JSON.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace brv::dump {

struct Field {
  enum class Kind { number, text, numbers, lines };
  std::string name;
  Kind kind = Kind::number;
  int64_t number = 0;
  std::string text;                // host bytes, unchanged
  std::vector<int64_t> numbers;    // a table of small numbers (localBase)
  std::vector<std::string> lines;  // lines of a message text
  // Where the field lies in the record; width 0 when that is not known.
  uint32_t offset = 0;
  uint32_t width = 0;
};

class FieldList {
 public:
  void number(const std::string& name, int64_t value);
  void text(const std::string& name, const std::string& value);
  // A one-byte character field: shown as a text of that byte, "" for 0.
  void character(const std::string& name, char value);
  void numbers(const std::string& name, std::vector<int64_t> values);
  void lines(const std::string& name, std::vector<std::string> values);
  // The last field added lies at bytes offset to offset + width - 1.
  void placeLast(uint32_t offset, uint32_t width);

  const std::vector<Field>& fields() const { return fields_; }

 private:
  std::vector<Field> fields_;
};

// "name[A]" ... "name[Z]" for the slots of a table indexed by letter.
std::string letterSlot(const std::string& name, int index);

}  // namespace brv::dump
