#include "hostdata/file_record.h"

#include "hostdata/record_layout_coding.h"

namespace brv {

void decode(const uint8_t* bytes, FileRecord* r) { decodeFields(kFileRecordFields, bytes, r); }

void encode(const FileRecord& r, uint8_t* bytes) { encodeFields(kFileRecordFields, r, bytes); }

}  // namespace brv
