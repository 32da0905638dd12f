#include "hostdata/message_record.h"

#include "hostdata/record_layout_coding.h"

namespace brv {
namespace {

constexpr std::array<FieldSlot, kMessageHeaderFields> headerSlots() {
  std::array<FieldSlot, kMessageHeaderFields> slots{};
  for (size_t i = 0; i < kMessageHeaderFields; ++i) {
    const auto& f = kMessageRecordFields[kMessageHeaderRows[i]];
    slots[i] = {f.offset, f.width, f.kind == FieldKind::text};
  }
  return slots;
}

constexpr std::array<FieldSlot, kMessageHeaderFields> kHeaderSlots = headerSlots();

}  // namespace

const FieldSlot* messageHeaderSlots() { return kHeaderSlots.data(); }

void decode(const uint8_t* bytes, MessageRecord* r) {
  decodeFields(kMessageRecordFields, bytes, r);
}

void encode(const MessageRecord& r, uint8_t* bytes) {
  encodeFields(kMessageRecordFields, r, bytes);
}

}  // namespace brv
