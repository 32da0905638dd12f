/*
 * Codes a RemoteMailMap both ways by its layout table; `bytes` spans kSize bytes in either
 * direction.
 */
#include "hostdata/remote_mail_map.h"

#include "hostdata/record_layout_coding.h"

namespace brv {

void decode(const uint8_t* bytes, RemoteMailMap* r) {
  decodeFields(kRemoteMailMapFields, bytes, r);
}

void encode(const RemoteMailMap& r, uint8_t* bytes) {
  encodeFields(kRemoteMailMapFields, r, bytes);
}

}  // namespace brv
