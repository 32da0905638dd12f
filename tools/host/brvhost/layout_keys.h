// The options of a directive that set a record's fields, read through the
// record's layout table: the key, the text's width and the number's range
// all come from the row.
#pragma once

#include <string>

#include "hostdata/record_layout.h"
#include "tools/host/brvhost/parse_values.h"
#include "tools/host/description/option_reader.h"

namespace brv {

// A drive letter, "F" or "F:", as its upper-case letter.
char driveLetter(OptionReader& reader, const std::string& text);

// Sets each field whose key the line gives; the others keep what `record`
// holds (the directive's defaults). A text longer than its slot holds, or a
// number out of its field's range, is an error.
template <typename R, size_t N>
void readKeyedFields(OptionReader& reader, const Layout<R, N>& rows, R* record) {
  for (const FieldRow<R>& f : rows) {
    const std::string key(f.key);
    if (key.empty() || !reader.has(key)) continue;
    if (f.style == KeyStyle::flag) {
      setNumber(f, record, reader.flag(key, false) ? 1 : 0);
    } else if (f.style == KeyStyle::drive) {
      record->*f.character = driveLetter(reader, reader.text(key));
    } else if (f.kind == FieldKind::text) {
      record->*f.text = boundedText(reader, key, f.width - 1);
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
  for (const FieldRow<R>& f : rows)
    if (!f.key.empty()) keys.emplace_back(f.key);
  return keys;
}

}  // namespace brv
