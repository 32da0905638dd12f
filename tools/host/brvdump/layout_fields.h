// The fields of a record whose type has a layout table, as brvdump shows
// them: every row in offset order, each with its place in the record.
// Reserved rows are not shown; a diff still sees their bytes.
#pragma once

#include <vector>

#include "hostdata/record_layout_coding.h"
#include "tools/host/brvdump/field_list.h"

namespace brv::dump {

template <typename R, size_t N>
FieldList layoutFields(const Layout<R, N>& rows, const R& record) {
  FieldList list;
  for (const FieldRow<R>& f : rows) {
    const std::string name(f.name);
    switch (f.kind) {
      case FieldKind::character:
        list.character(name, record.*f.character);
        break;
      case FieldKind::text:
        list.text(name, record.*f.text);
        break;
      case FieldKind::bytes: {
        const uint8_t* bytes = f.constBytesOf(record);
        list.numbers(name, std::vector<int64_t>(bytes, bytes + f.width));
        break;
      }
      case FieldKind::texts: {
        const std::string* texts = f.constTextsOf(record);
        for (uint32_t i = 0; i < f.count; ++i) {
          list.text(f.slotNames != nullptr ? std::string(f.slotNames[i]) : letterSlot(name, i),
                    texts[i]);
          list.placeLast(f.offset + f.width / f.count * i, f.width / f.count);
        }
        continue;
      }
      case FieldKind::reserved:
        continue;
      default:
        list.number(name, numberOf(f, record));
        break;
    }
    list.placeLast(f.offset, f.width);
  }
  return list;
}

}  // namespace brv::dump
