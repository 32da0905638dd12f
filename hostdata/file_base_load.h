// filebase.brv records read from the open file and descrambled.
#pragma once

#include <cstdint>
#include <string>

#include "hostdata/file_base_record.h"
#include "platform/files.h"
#include "platform/result.h"

namespace brv {

// Reads record `base` (1 to 255) of the open filebase.brv (read with retry)
// and descrambles it. A record that lies beyond the end of the file, wholly
// or partly, comes back all zero: the base counts as inactive.
Result loadFileBaseRecord(Handle fileBase, int base, FileBaseRecord* record);

}  // namespace brv
