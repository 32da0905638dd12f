// Walks a record's layout table (record_layout.h): the values of its
// fields, decode and encode, and the copies a new record needs.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "hostdata/coding.h"
#include "hostdata/record_layout.h"

namespace brv {

// --- values ---------------------------------------------------------------

inline bool isNumberKind(FieldKind kind) {
  return kind == FieldKind::u8 || kind == FieldKind::i8 || kind == FieldKind::u16 ||
         kind == FieldKind::u32 || kind == FieldKind::i32;
}

// The range a number field's kind holds.
struct NumberLimits {
  int64_t min;
  int64_t max;
};
inline NumberLimits numberLimits(FieldKind kind) {
  switch (kind) {
    case FieldKind::u8:
      return {0, UINT8_MAX};
    case FieldKind::i8:
      return {INT8_MIN, INT8_MAX};
    case FieldKind::u16:
      return {0, UINT16_MAX};
    case FieldKind::u32:
      return {0, UINT32_MAX};
    case FieldKind::i32:
      return {INT32_MIN, INT32_MAX};
    default:
      return {0, 0};
  }
}

template <typename R>
int64_t numberOf(const FieldRow<R>& f, const R& r) {
  switch (f.kind) {
    case FieldKind::u8:
      return r.*f.u8;
    case FieldKind::i8:
      return r.*f.i8;
    case FieldKind::u16:
      return r.*f.u16;
    case FieldKind::u32:
      return r.*f.u32;
    case FieldKind::i32:
      return r.*f.i32;
    default:
      return 0;
  }
}

// Stores `value`, which the caller has held to numberLimits(f.kind).
template <typename R>
void setNumber(const FieldRow<R>& f, R* r, int64_t value) {
  switch (f.kind) {
    case FieldKind::u8:
      r->*f.u8 = static_cast<uint8_t>(value);
      break;
    case FieldKind::i8:
      r->*f.i8 = static_cast<int8_t>(value);
      break;
    case FieldKind::u16:
      r->*f.u16 = static_cast<uint16_t>(value);
      break;
    case FieldKind::u32:
      r->*f.u32 = static_cast<uint32_t>(value);
      break;
    case FieldKind::i32:
      r->*f.i32 = static_cast<int32_t>(value);
      break;
    default:
      break;
  }
}

// Whether two records hold the same value in field `f`: a text as decoded
// (up to its NUL), a reserved range as its bytes in `raw`.
template <typename R>
bool sameFieldValue(const FieldRow<R>& f, const R& a, const R& b) {
  switch (f.kind) {
    case FieldKind::character:
      return a.*f.character == b.*f.character;
    case FieldKind::text:
      return a.*f.text == b.*f.text;
    case FieldKind::bytes:
      return std::memcmp(f.constBytesOf(a), f.constBytesOf(b), f.width) == 0;
    case FieldKind::texts:
      return std::equal(f.constTextsOf(a), f.constTextsOf(a) + f.count, f.constTextsOf(b));
    case FieldKind::reserved:
      return std::memcmp(a.raw.data() + f.offset, b.raw.data() + f.offset, f.width) == 0;
    default:
      return numberOf(f, a) == numberOf(f, b);
  }
}

// The longest text a slot of the row holds: a fixed one all its bytes, the
// others one less for the NUL.
template <typename R>
uint32_t textRoom(const FieldRow<R>& f) {
  uint32_t slot = f.kind == FieldKind::texts ? f.width / f.count : f.width;
  return f.form == TextForm::fixed ? slot : slot - 1;
}

// --- coding ---------------------------------------------------------------

// One text slot of `width` bytes in the form the row gives.
template <typename R>
std::string getSlotText(const FieldRow<R>& f, const uint8_t* slot, uint32_t width) {
  return f.form == TextForm::fixed ? getFixed(slot, width) : getText(slot, width);
}

// Writes `text` into one slot in the row's form. A terminated or
// blank-padded slot that already reads as `text` keeps its bytes (as
// putText); a fixed one is written whole, which gives back what was read.
template <typename R>
void putSlotText(const FieldRow<R>& f, uint8_t* slot, uint32_t width, const std::string& text) {
  if (f.form == TextForm::fixed) {
    putFixed(slot, width, text, f.pad);
  } else if (f.form == TextForm::blankPadded) {
    if (getText(slot, width) == text) return;
    putFixed(slot, width - 1, text, ' ');
    slot[width - 1] = 0;
  } else {
    putText(slot, width, text);
  }
}

// Reads every field from the record's bytes; `raw` keeps all of them.
template <typename R, size_t N>
void decodeFields(const Layout<R, N>& rows, const uint8_t* bytes, R* r) {
  std::memcpy(r->raw.data(), bytes, R::kSize);
  for (const FieldRow<R>& f : rows) {
    const uint8_t* p = bytes + f.offset;
    if (isNumberKind(f.kind)) {
      switch (f.kind) {
        case FieldKind::u8:
        case FieldKind::i8:
          setNumber(f, r, f.kind == FieldKind::u8 ? getU8(p) : getI8(p));
          break;
        case FieldKind::u16:
          setNumber(f, r, getU16(p));
          break;
        case FieldKind::u32:
          setNumber(f, r, getU32(p));
          break;
        default:
          setNumber(f, r, getI32(p));
          break;
      }
    } else if (f.kind == FieldKind::character) {
      r->*f.character = static_cast<char>(p[0]);
    } else if (f.kind == FieldKind::text) {
      r->*f.text = getSlotText(f, p, f.width);
    } else if (f.kind == FieldKind::bytes) {
      std::memcpy(f.bytesOf(*r), p, f.width);
    } else if (f.kind == FieldKind::texts) {
      std::string* texts = f.textsOf(*r);
      const uint32_t slot = f.width / f.count;
      for (uint32_t i = 0; i < f.count; ++i) texts[i] = getSlotText(f, p + slot * i, slot);
    }
  }
}

// Writes `raw`, then every field over it: a record decoded and encoded
// again is the same bytes, mirrors and reserved ranges included.
template <typename R, size_t N>
void encodeFields(const Layout<R, N>& rows, const R& r, uint8_t* bytes) {
  std::memcpy(bytes, r.raw.data(), R::kSize);
  for (const FieldRow<R>& f : rows) {
    uint8_t* p = bytes + f.offset;
    switch (f.kind) {
      case FieldKind::u8:
      case FieldKind::u16:
      case FieldKind::u32:
        for (uint32_t i = 0; i < f.width; ++i)
          p[i] = static_cast<uint8_t>(static_cast<uint64_t>(numberOf(f, r)) >> (8 * i));
        break;
      case FieldKind::i8:
        putI8(p, r.*f.i8);
        break;
      case FieldKind::i32:
        putI32(p, r.*f.i32);
        break;
      case FieldKind::character:
        p[0] = static_cast<uint8_t>(r.*f.character);
        break;
      case FieldKind::text:
        putSlotText(f, p, f.width, r.*f.text);
        break;
      case FieldKind::bytes:
        std::memcpy(p, f.constBytesOf(r), f.width);
        break;
      case FieldKind::texts: {
        const std::string* texts = f.constTextsOf(r);
        const uint32_t slot = f.width / f.count;
        for (uint32_t i = 0; i < f.count; ++i) putSlotText(f, p + slot * i, slot, texts[i]);
        break;
      }
      case FieldKind::reserved:
        break;
    }
  }
}

// Sets every mirror to the field it repeats, as a new record needs.
template <typename R, size_t N>
void fillMirrors(const Layout<R, N>& rows, R* r) {
  for (const FieldRow<R>& copy : rows) {
    if (copy.mirrors.empty()) continue;
    const FieldRow<R>& of = rows[indexOfField(rows, copy.mirrors)];
    if (copy.kind == FieldKind::text) {
      r->*copy.text = r->*of.text;
    } else if (copy.kind == FieldKind::character) {
      r->*copy.character = r->*of.character;
    } else if (isNumberKind(copy.kind)) {
      setNumber(copy, r, numberOf(of, *r));
    }
  }
}

}  // namespace brv
