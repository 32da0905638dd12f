// A FileRecord as the bytes of its 180-byte slot in a data file. The date
// sort moves whole images and touches only their position byte.
#pragma once

#include <array>
#include <cstdint>

#include "hostdata/file_record.h"

namespace brv {

inline constexpr uint32_t kRecordSize = FileRecord::kSize;
using RecordImage = std::array<uint8_t, kRecordSize>;

// The date sort's key of the record: the day number of its `fileDate`.
uint16_t recordSortKey(const RecordImage& image);

}  // namespace brv
