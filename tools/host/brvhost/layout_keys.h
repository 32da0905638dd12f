// The options of a directive that set a record's fields, read through the
// record's layout table: the key, the text's width and the number's range
// all come from the row.
#pragma once

#include <string>
#include <vector>

#include "hostdata/record_layout_coding.h"
#include "tools/host/brvhost/parse_values.h"
#include "tools/host/description/option_reader.h"

namespace brv {

// A drive letter, "F" or "F:", as its upper-case letter.
char driveLetter(OptionReader& reader, const std::string& text);

// The key of slot `i` of a texts row; empty when the row has none.
template <typename R>
std::string slotKey(const FieldRow<R>& f, uint32_t i) {
  if (f.slotKeys != nullptr) return std::string(f.slotKeys[i]);
  if (f.key.empty() || f.count > 26) return std::string();
  return std::string(f.key) + static_cast<char>('a' + i);
}

template <typename R>
void readSlots(OptionReader& reader, const FieldRow<R>& f, R* record) {
  std::string* texts = f.textsOf(*record);
  for (uint32_t i = 0; i < f.count; ++i) {
    std::string key = slotKey(f, i);
    if (!key.empty() && reader.has(key)) texts[i] = boundedText(reader, key, textRoom(f));
  }
}

// Sets each field whose key the line gives; the others keep what `record`
// holds (the directive's defaults). A text longer than its slot holds, or a
// number out of its field's range, is an error.
template <typename R, size_t N>
void readKeyedFields(OptionReader& reader, const Layout<R, N>& rows, R* record) {
  for (const FieldRow<R>& f : rows) {
    if (f.kind == FieldKind::texts) {
      readSlots(reader, f, record);
      continue;
    }
    const std::string key(f.key);
    if (key.empty() || !reader.has(key)) continue;
    if (f.style == KeyStyle::flag) {
      setNumber(f, record, reader.flag(key, false) ? 1 : 0);
    } else if (f.style == KeyStyle::drive) {
      record->*f.character = driveLetter(reader, reader.text(key));
    } else if (f.kind == FieldKind::text) {
      record->*f.text = boundedText(reader, key, textRoom(f));
    } else if (f.kind == FieldKind::character) {
      record->*f.character = reader.character(key, record->*f.character);
    } else {
      NumberLimits limits = numberLimits(f.kind);
      setNumber(f, record, reader.number(key, numberOf(f, *record), limits.min, limits.max));
    }
  }
}

// The keys of a layout, in its order, for a usage text or a check of one.
template <typename R, size_t N>
std::vector<std::string> layoutKeys(const Layout<R, N>& rows) {
  std::vector<std::string> keys;
  for (const FieldRow<R>& f : rows) {
    if (f.kind == FieldKind::texts) {
      for (uint32_t i = 0; i < f.count; ++i)
        if (std::string key = slotKey(f, i); !key.empty()) keys.push_back(key);
    } else if (!f.key.empty()) {
      keys.emplace_back(f.key);
    }
  }
  return keys;
}

}  // namespace brv
