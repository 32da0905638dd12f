// FileBaseRecord: the 2284-byte record of extended file base k (1 to 255)
// at (k - 1) x 2284 of filebase.brv, every byte XORed with baseScrambleKey
// on disk. Fields of the descrambled record:
//
//   offset          width  field
//   4               2      active (not 0: the base is in use)
//   47              41     dataFilePath
//   88 + 41 x (L-A) 41     areaDir, areas A to Z (88 to 1153)
//
// `raw` carries every other byte unchanged (see system_record.h).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/files.h"
#include "platform/result.h"

namespace brv {

struct FileBaseRecord {
  static constexpr uint32_t kSize = 2284;
  static constexpr uint32_t kAreaDirWidth = 41;

  uint16_t active = 0;
  std::string dataFilePath;
  std::array<std::string, 26> areaDir;

  std::array<uint8_t, kSize> raw{};  // descrambled
};

// Plain (descrambled) bytes.
void decode(const uint8_t* bytes, FileBaseRecord* record);
void encode(const FileBaseRecord& record, uint8_t* bytes);

}  // namespace brv
