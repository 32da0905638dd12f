/*
 * Both directions run over the one table kUserRecordFields, so the layout is stated once.
 */
#include "hostdata/user_record.h"

#include "hostdata/record_layout_coding.h"

namespace brv {

void decode(const uint8_t* bytes, UserRecord* r) { decodeFields(kUserRecordFields, bytes, r); }

void encode(const UserRecord& r, uint8_t* bytes) { encodeFields(kUserRecordFields, r, bytes); }

}  // namespace brv
