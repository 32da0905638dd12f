// FILE.DAT records read and written by index.
#pragma once

#include <cstdint>

#include "hostdata/file_record.h"
#include "platform/files.h"
#include "platform/result.h"

namespace brv {

// Plain 180-byte read or write of record `index` of an open data file (read
// and write with retry). `*done` is the byte count.
Result readFileRecord(Handle handle, uint32_t index, FileRecord* record, uint32_t* done);
Result writeFileRecord(Handle handle, uint32_t index, const FileRecord& record, uint32_t* done);

}  // namespace brv
