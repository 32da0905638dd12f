// A row of mappings as the edit screen and the report show them: the
// eight remote bases r, r+16, ..., r+112, each "%03u=%03u  " (remote base,
// local base), so that the entries run down the columns. 72 characters.
#pragma once

#include <cstdint>
#include <string>

#include "hostdata/remote_mail_map.h"

namespace brv {

inline constexpr uint32_t kRowsPerScreen = 16;
inline constexpr uint32_t kSecondScreen = 128;

std::string mappingRow(const RemoteMailMap& record, uint32_t row);

}  // namespace brv
