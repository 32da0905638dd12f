/*
 * Converts one RMAIL.MAP record between its 260 bytes and a serial number with a 256-byte table
 * indexed by remote base.
 */
#include "hostdata/remote_mail_map.h"

#include <cstring>

#include "hostdata/coding.h"

namespace brv {
namespace {

constexpr uint32_t kSerialNumber = 0;
constexpr uint32_t kLocalBase = 4;

}  // namespace

void decode(const uint8_t* bytes, RemoteMailMap* r) {
  std::memcpy(r->raw.data(), bytes, RemoteMailMap::kSize);
  r->serialNumber = getU32(bytes + kSerialNumber);
  std::memcpy(r->localBase.data(), bytes + kLocalBase, r->localBase.size());
}

void encode(const RemoteMailMap& r, uint8_t* bytes) {
  // `raw` is not copied first because 4 + 256 bytes fill the whole record.
  putU32(bytes + kSerialNumber, r.serialNumber);
  std::memcpy(bytes + kLocalBase, r.localBase.data(), r.localBase.size());
}

}  // namespace brv
