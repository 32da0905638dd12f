// FileBaseRecord: the 2284-byte record of extended file base k (1 to 255)
// at (k - 1) x 2284 of filebase.brv, every byte XORed with baseScrambleKey
// on disk. kFileBaseRecordFields below is the layout of the descrambled
// record.
//
// `raw` carries every other byte unchanged (see system_record.h).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "hostdata/record_layout.h"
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

inline constexpr std::array kFileBaseRecordFields{
    reserved<FileBaseRecord>("unnamed0", 0, 4),
    // not 0: the base is in use
    field("active", 4, &FileBaseRecord::active).described("active"),
    reserved<FileBaseRecord>("unnamed6", 6, 41),
    field("dataFilePath", 47, 41, &FileBaseRecord::dataFilePath).described("datafile"),
    // areas A to Z
    textsField<&FileBaseRecord::areaDir>("areaDir", 88, FileBaseRecord::kAreaDirWidth)
        .described("area_"),
    reserved<FileBaseRecord>("unnamed1154", 1154, 1130),
};
static_assert(layoutIsSound(kFileBaseRecordFields, FileBaseRecord::kSize));

// Plain (descrambled) bytes.
void decode(const uint8_t* bytes, FileBaseRecord* record);
void encode(const FileBaseRecord& record, uint8_t* bytes);

}  // namespace brv
