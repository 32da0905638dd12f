#include "hostdata/msg_base_record.h"

#include "hostdata/record_layout_coding.h"

namespace brv {

void decode(const uint8_t* bytes, MsgBaseRecord* r) {
  decodeFields(kMsgBaseRecordFields, bytes, r);
}

void encode(const MsgBaseRecord& r, uint8_t* bytes) {
  encodeFields(kMsgBaseRecordFields, r, bytes);
}

}  // namespace brv
