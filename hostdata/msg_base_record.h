// MsgBaseRecord: the 1250-byte record of extended message group g (1 to
// 255) at (g - 1) x 1250 of msgbase.brv, every byte XORed with
// baseScrambleKey on disk. kMsgBaseRecordFields below is the layout of the
// descrambled record.
//
// `raw` carries every other byte unchanged (see system_record.h).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "hostdata/record_layout.h"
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

inline constexpr std::array kMsgBaseRecordFields{
    reserved<MsgBaseRecord>("unnamed0", 0, 6),
    // empty: the group is not defined
    field("baseName", 6, 41, &MsgBaseRecord::baseName).described("name"),
    // the text root of the group
    field("textDirectory", 47, 41, &MsgBaseRecord::textDirectory).described("textdir"),
    // the group's MSG.DAT; blanks are removed before use; empty: ses_dir + MSG.DAT
    field("dataFilePath", 88, 1159, &MsgBaseRecord::dataFilePath).described("datafile"),
    // copied to byte 222 of the group's messages
    field("baseFlag", 1247, &MsgBaseRecord::baseFlag).described("flag"),
    reserved<MsgBaseRecord>("unnamed1248", 1248, 2),
};
static_assert(layoutIsSound(kMsgBaseRecordFields, MsgBaseRecord::kSize));

// Plain (descrambled) bytes; the file's bytes go through
// xorWithScrambleKey (scramble_key.h) first.
void decode(const uint8_t* bytes, MsgBaseRecord* record);
void encode(const MsgBaseRecord& record, uint8_t* bytes);

}  // namespace brv
