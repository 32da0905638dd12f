/*
 * Collects the fields of one record in the order they are added, which is the order they are shown
 * in. Each adding method fills only the value member its kind uses, and placeLast then gives that
 * newest field its place.
 */
#include "tools/host/brvdump/field_list.h"

namespace brv::dump {

void FieldList::number(const std::string& name, int64_t value) {
  Field f;
  f.name = name;
  f.number = value;
  fields_.push_back(f);
}

void FieldList::text(const std::string& name, const std::string& value) {
  Field f;
  f.name = name;
  f.kind = Field::Kind::text;
  f.text = value;
  fields_.push_back(f);
}

void FieldList::character(const std::string& name, char value) {
  text(name, value == 0 ? std::string() : std::string(1, value));
}

void FieldList::numbers(const std::string& name, std::vector<int64_t> values) {
  Field f;
  f.name = name;
  f.kind = Field::Kind::numbers;
  f.numbers = std::move(values);
  fields_.push_back(f);
}

void FieldList::lines(const std::string& name, std::vector<std::string> values) {
  Field f;
  f.name = name;
  f.kind = Field::Kind::lines;
  f.lines = std::move(values);
  fields_.push_back(f);
}

// Must be called right after the field it belongs to was added. Without it the width stays 0,
// which changedFields takes as an unknown place.
void FieldList::placeLast(uint32_t offset, uint32_t width) {
  if (fields_.empty()) return;
  fields_.back().offset = offset;
  fields_.back().width = width;
}

// index must lie in 0 to 25: 0 gives name[A], 25 gives name[Z].
std::string letterSlot(const std::string& name, int index) {
  return name + "[" + static_cast<char>('A' + index) + "]";
}

}  // namespace brv::dump
