// brvsinit records read from an open file or by path.
#pragma once

#include <cstdint>
#include <string>

#include "hostdata/system_record.h"
#include "platform/files.h"
#include "platform/result.h"

namespace brv {

// Reads the first kSize bytes of the open file (read with retry) into a
// zero-filled buffer and decodes them; a short file leaves the rest zero.
// `*bytesRead` is the count read. The caller opens, checks and closes the
// file as its own program does.
Result readSystemRecord(Handle handle, SystemRecord* record, uint32_t* bytesRead);

// Opens `path` (sharedExisting), reads as above and closes it.
Result loadSystemRecord(const std::string& path, SystemRecord* record, uint32_t* bytesRead);

}  // namespace brv
