// msgbase.brv records loaded by group, and the group's MSG.DAT.
#pragma once

#include <string>

#include "hostdata/msg_base_record.h"
#include "platform/result.h"

namespace brv {

// Loads group `group` (1 to 255): opens `sesDir`\msgbase.brv (it must
// exist: a missing one answers 2 and is never created), seeks, reads 1250 bytes,
// descrambles, closes. `*present` is false, and the record all zero, when
// the group's record lies beyond the end of the file: the caller must
// treat the group as absent. Returns the open or read result.
Result loadMsgBaseRecord(const std::string& sesDir, int group, MsgBaseRecord* record,
                         bool* present);

// The group's MSG.DAT: dataFilePath without blanks, or `sesDir` joined
// with "MSG.DAT" when that is empty.
std::string groupDataFilePath(const std::string& sesDir, const MsgBaseRecord& record);

}  // namespace brv
