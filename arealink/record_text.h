// A record as the edit screen and the report show it: its header line and
// its rows of mappings.
#pragma once

#include <cstdint>
#include <string>

#include "hostdata/remote_mail_map.h"

namespace brv {

inline constexpr uint32_t kRowsPerScreen = 16;
inline constexpr uint32_t kSecondScreen = 128;

// "Serial# %lu", then two blanks and the description when there is one
// (trimmed, runs of blanks made one).
std::string recordHeader(uint32_t serial, const std::string& description);

// The eight remote bases row, row+16, ..., row+112, each "%03u=%03u  "
// (remote base, local base), so that the entries run down the columns:
// 72 characters.
std::string mappingRow(const RemoteMailMap& record, uint32_t row);

}  // namespace brv
