// A record type's layout as one table of rows: each row names a field, its
// byte range and the member that holds it. The codec, brvdump and brvhost
// walk the same table (record_layout_coding.h), and checks at compile time
// hold the table to the record: rows in offset order, without gap or
// overlap, up to its size.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

namespace brv {

// `bytes` is a run of small numbers kept in a std::array member; `texts` a
// row of equal text slots kept in a std::array of strings; `reserved` is a
// range no field interprets, kept only in the record's `raw`.
enum class FieldKind : uint8_t { u8, i8, character, u16, u32, i32, text, bytes, texts, reserved };

// How a text or texts row fills its slot: `terminated` ends at a NUL (or at
// the slot's end); `fixed` is every byte of the slot, a shorter text padded
// with the row's `pad`; `blankPadded` reads as `terminated`, but a text
// written is padded with blanks up to the slot's last byte, its NUL.
enum class TextForm : uint8_t { terminated, fixed, blankPadded };

// How a host description gives a field's value: a number or text as the
// kind says, a yes/no flag, or a drive letter.
enum class KeyStyle : uint8_t { value, flag, drive };

template <typename Record>
struct FieldRow {
  std::string_view name;
  uint32_t offset = 0;
  uint32_t width = 0;
  FieldKind kind = FieldKind::reserved;
  // The member that holds the field: the one of its kind.
  uint8_t Record::*u8 = nullptr;
  int8_t Record::*i8 = nullptr;
  char Record::*character = nullptr;
  uint16_t Record::*u16 = nullptr;
  uint32_t Record::*u32 = nullptr;
  int32_t Record::*i32 = nullptr;
  std::string Record::*text = nullptr;
  uint8_t* (*bytesOf)(Record&) = nullptr;
  const uint8_t* (*constBytesOf)(const Record&) = nullptr;
  // texts: `count` slots of width / count bytes; brvdump calls them by
  // `slotNames` (null: name[A] to name[Z]), brvhost sets them by `slotKeys`
  // (null: the key followed by a to z).
  std::string* (*textsOf)(Record&) = nullptr;
  const std::string* (*constTextsOf)(const Record&) = nullptr;
  uint32_t count = 0;
  const std::string_view* slotNames = nullptr;
  const std::string_view* slotKeys = nullptr;
  // The host-description key that may set it (brvhost); empty: none. For
  // texts without slotKeys, the keys are this one followed by a to z.
  std::string_view key;
  KeyStyle style = KeyStyle::value;
  // The field this one repeats (the host keeps two copies); empty: none.
  std::string_view mirrors;
  TextForm form = TextForm::terminated;
  char pad = 0;  // fixed texts only

  constexpr FieldRow described(std::string_view descriptionKey,
                               KeyStyle keyStyle = KeyStyle::value) const {
    FieldRow row = *this;
    row.key = descriptionKey;
    row.style = keyStyle;
    return row;
  }
  constexpr FieldRow namedSlots(const std::string_view* names) const {
    FieldRow row = *this;
    row.slotNames = names;
    return row;
  }
  constexpr FieldRow keyedSlots(const std::string_view* keys) const {
    FieldRow row = *this;
    row.slotKeys = keys;
    return row;
  }
  constexpr FieldRow copyOf(std::string_view field) const {
    FieldRow row = *this;
    row.mirrors = field;
    return row;
  }
  constexpr FieldRow fixedWidth(char padding) const {
    FieldRow row = *this;
    row.form = TextForm::fixed;
    row.pad = padding;
    return row;
  }
  constexpr FieldRow blankPadded() const {
    FieldRow row = *this;
    row.form = TextForm::blankPadded;
    return row;
  }
};

template <typename Record>
constexpr FieldRow<Record> row(std::string_view name, uint32_t offset, uint32_t width,
                               FieldKind kind) {
  FieldRow<Record> r;
  r.name = name;
  r.offset = offset;
  r.width = width;
  r.kind = kind;
  return r;
}

template <typename R>
constexpr FieldRow<R> field(std::string_view name, uint32_t offset, uint8_t R::*member) {
  FieldRow<R> r = row<R>(name, offset, 1, FieldKind::u8);
  r.u8 = member;
  return r;
}
template <typename R>
constexpr FieldRow<R> field(std::string_view name, uint32_t offset, int8_t R::*member) {
  FieldRow<R> r = row<R>(name, offset, 1, FieldKind::i8);
  r.i8 = member;
  return r;
}
template <typename R>
constexpr FieldRow<R> field(std::string_view name, uint32_t offset, char R::*member) {
  FieldRow<R> r = row<R>(name, offset, 1, FieldKind::character);
  r.character = member;
  return r;
}
template <typename R>
constexpr FieldRow<R> field(std::string_view name, uint32_t offset, uint16_t R::*member) {
  FieldRow<R> r = row<R>(name, offset, 2, FieldKind::u16);
  r.u16 = member;
  return r;
}
template <typename R>
constexpr FieldRow<R> field(std::string_view name, uint32_t offset, uint32_t R::*member) {
  FieldRow<R> r = row<R>(name, offset, 4, FieldKind::u32);
  r.u32 = member;
  return r;
}
template <typename R>
constexpr FieldRow<R> field(std::string_view name, uint32_t offset, int32_t R::*member) {
  FieldRow<R> r = row<R>(name, offset, 4, FieldKind::i32);
  r.i32 = member;
  return r;
}
// A NUL-terminated text in a slot of `width` bytes.
template <typename R>
constexpr FieldRow<R> field(std::string_view name, uint32_t offset, uint32_t width,
                            std::string R::*member) {
  FieldRow<R> r = row<R>(name, offset, width, FieldKind::text);
  r.text = member;
  return r;
}

namespace layout_detail {
template <typename Member>
struct MemberOf;
template <typename R, typename M>
struct MemberOf<M R::*> {
  using Record = R;
  using Type = M;
};
template <auto Member>
uint8_t* arrayBytes(typename MemberOf<decltype(Member)>::Record& r) {
  return (r.*Member).data();
}
template <auto Member>
const uint8_t* constArrayBytes(const typename MemberOf<decltype(Member)>::Record& r) {
  return (r.*Member).data();
}
template <auto Member>
std::string* arrayTexts(typename MemberOf<decltype(Member)>::Record& r) {
  return (r.*Member).data();
}
template <auto Member>
const std::string* constArrayTexts(const typename MemberOf<decltype(Member)>::Record& r) {
  return (r.*Member).data();
}
}  // namespace layout_detail

// A run of bytes kept in a std::array<uint8_t, N> member, N its width.
template <auto Member>
constexpr auto bytesField(std::string_view name, uint32_t offset) {
  using Info = layout_detail::MemberOf<decltype(Member)>;
  using R = typename Info::Record;
  FieldRow<R> r = row<R>(name, offset, std::tuple_size_v<typename Info::Type>, FieldKind::bytes);
  r.bytesOf = &layout_detail::arrayBytes<Member>;
  r.constBytesOf = &layout_detail::constArrayBytes<Member>;
  return r;
}

// A row of text slots of `slotWidth` bytes each, kept in a
// std::array<std::string, N> member, one slot for each of its N strings.
template <auto Member>
constexpr auto textsField(std::string_view name, uint32_t offset, uint32_t slotWidth) {
  using Info = layout_detail::MemberOf<decltype(Member)>;
  using R = typename Info::Record;
  constexpr uint32_t count = std::tuple_size_v<typename Info::Type>;
  FieldRow<R> r = row<R>(name, offset, count * slotWidth, FieldKind::texts);
  r.textsOf = &layout_detail::arrayTexts<Member>;
  r.constTextsOf = &layout_detail::constArrayTexts<Member>;
  r.count = count;
  return r;
}

// Bytes no field interprets: kept in `raw`, written back as they came.
template <typename R>
constexpr FieldRow<R> reserved(std::string_view name, uint32_t offset, uint32_t width) {
  return row<R>(name, offset, width, FieldKind::reserved);
}

template <typename R, size_t N>
using Layout = std::array<FieldRow<R>, N>;

// --- compile-time checks --------------------------------------------------

// Every row starts where the one before ends, the last ends at `size`.
template <typename R, size_t N>
constexpr bool coversWithoutGap(const Layout<R, N>& rows, uint32_t size) {
  uint32_t at = 0;
  for (const FieldRow<R>& r : rows) {
    if (r.offset != at || r.width == 0) return false;
    if (r.kind == FieldKind::texts && (r.count == 0 || r.width % r.count != 0)) return false;
    at += r.width;
  }
  return at == size;
}

// Each number, character or text row holds exactly the member its kind
// says; bytes and texts rows hold none of these (bytesField and textsField
// give them their accessors), nor do reserved rows. Only texts have a form,
// only fixed ones a pad. The accessors are not compared here: a sanitizing
// build cannot compare a function's address at compile time.
template <typename R, size_t N>
constexpr bool membersMatchKinds(const Layout<R, N>& rows) {
  for (const FieldRow<R>& r : rows) {
    int members = (r.u8 != nullptr) + (r.i8 != nullptr) + (r.character != nullptr) +
                  (r.u16 != nullptr) + (r.u32 != nullptr) + (r.i32 != nullptr) +
                  (r.text != nullptr);
    bool accessed = r.kind == FieldKind::bytes || r.kind == FieldKind::texts;
    if (members != (r.kind == FieldKind::reserved || accessed ? 0 : 1)) return false;
    bool textual = r.kind == FieldKind::text || r.kind == FieldKind::texts;
    if (!textual && r.form != TextForm::terminated) return false;
    if (r.form != TextForm::fixed && r.pad != 0) return false;
  }
  return true;
}

template <typename R, size_t N>
constexpr size_t indexOfField(const Layout<R, N>& rows, std::string_view name) {
  for (size_t i = 0; i < N; ++i) {
    if (rows[i].name == name) return i;
  }
  return N;
}

// Names and keys are unique; a mirror repeats a field of its kind and width.
template <typename R, size_t N>
constexpr bool namesAndMirrorsAreSound(const Layout<R, N>& rows) {
  for (size_t i = 0; i < N; ++i) {
    for (size_t j = i + 1; j < N; ++j) {
      if (rows[i].name == rows[j].name) return false;
      if (!rows[i].key.empty() && rows[i].key == rows[j].key) return false;
    }
    if (rows[i].mirrors.empty()) continue;
    size_t of = indexOfField(rows, rows[i].mirrors);
    if (of == N || of == i || !rows[of].mirrors.empty()) return false;
    if (rows[of].kind != rows[i].kind || rows[of].width != rows[i].width) return false;
  }
  return true;
}

template <typename R, size_t N>
constexpr bool layoutIsSound(const Layout<R, N>& rows, uint32_t size) {
  return coversWithoutGap(rows, size) && membersMatchKinds(rows) && namesAndMirrorsAreSound(rows);
}

// The offset of the field `name`; a name the table lacks does not compile
// where a constant is asked for (at() is not a constant expression then).
template <typename R, size_t N>
constexpr uint32_t fieldOffset(const Layout<R, N>& rows, std::string_view name) {
  return rows.at(indexOfField(rows, name)).offset;
}
template <typename R, size_t N>
constexpr uint32_t fieldWidth(const Layout<R, N>& rows, std::string_view name) {
  return rows.at(indexOfField(rows, name)).width;
}
// The offset of the slot named `slot` of the texts row `name`, a row with
// slotNames. (Not tested against null: a sanitizing build cannot compare
// an address at compile time; reading through null is no constant either.)
template <typename R, size_t N>
constexpr uint32_t slotOffset(const Layout<R, N>& rows, std::string_view name,
                              std::string_view slot) {
  const FieldRow<R>& f = rows.at(indexOfField(rows, name));
  for (uint32_t i = 0; i < f.count; ++i) {
    if (f.slotNames[i] == slot) return f.offset + f.width / f.count * i;
  }
  return rows.at(N).offset;  // no such slot: not a constant
}

}  // namespace brv
