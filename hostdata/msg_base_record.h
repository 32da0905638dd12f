// MsgBaseRecord: the 1250-byte record of extended message group g (1 to
// 255) at (g - 1) x 1250 of msgbase.brv, every byte XORed with
// baseScrambleKey on disk. Fields of the descrambled record:
//
//   offset  width  field
//   6       41     baseName (empty: the group is not defined)
//   47      41     textDirectory (text root of the group)
//   88      1159   dataFilePath (the group's MSG.DAT; blanks are removed
//                  before use; empty means ses_dir + MSG.DAT)
//   1247    1      baseFlag (copied to byte 222 of the group's messages)
//
// `raw` carries every other byte unchanged (see system_record.h).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/result.h"

namespace brv {

struct MsgBaseRecord {
  static constexpr uint32_t kSize = 1250;

  std::string baseName;
  std::string textDirectory;
  std::string dataFilePath;
  uint8_t baseFlag = 0;

  std::array<uint8_t, kSize> raw{};  // descrambled
};

// Plain (descrambled) bytes; the file's bytes go through
// xorWithScrambleKey (scramble_key.h) first.
void decode(const uint8_t* bytes, MsgBaseRecord* record);
void encode(const MsgBaseRecord& record, uint8_t* bytes);

}  // namespace brv
