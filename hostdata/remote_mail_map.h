// RemoteMailMap: one 260-byte record of RMAIL.MAP.
//
//   offset  width  field
//   0       4      serialNumber (of the remote system)
//   4       256    localBase: local message base for each remote base
//
// `raw` is kept for the one scheme (see system_record.h); every byte is a
// field.
#pragma once

#include <array>
#include <cstdint>

namespace brv {

struct RemoteMailMap {
  static constexpr uint32_t kSize = 260;

  uint32_t serialNumber = 0;
  std::array<uint8_t, 256> localBase{};

  std::array<uint8_t, kSize> raw{};
};

void decode(const uint8_t* bytes, RemoteMailMap* record);
void encode(const RemoteMailMap& record, uint8_t* bytes);

}  // namespace brv
