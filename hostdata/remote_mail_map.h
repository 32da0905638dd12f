// RemoteMailMap: one 260-byte record of RMAIL.MAP; kRemoteMailMapFields
// below is its layout. Every byte is a field.
#pragma once

#include <array>
#include <cstdint>

#include "hostdata/record_layout.h"

namespace brv {

struct RemoteMailMap {
  static constexpr uint32_t kSize = 260;

  uint32_t serialNumber = 0;
  std::array<uint8_t, 256> localBase{};

  std::array<uint8_t, kSize> raw{};
};

inline constexpr std::array kRemoteMailMapFields{
    field("serialNumber", 0, &RemoteMailMap::serialNumber),  // of the remote system
    // the local message base of each remote base
    bytesField<&RemoteMailMap::localBase>("localBase", 4),
};
static_assert(layoutIsSound(kRemoteMailMapFields, RemoteMailMap::kSize));

void decode(const uint8_t* bytes, RemoteMailMap* record);
void encode(const RemoteMailMap& record, uint8_t* bytes);

}  // namespace brv
