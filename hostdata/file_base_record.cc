#include "hostdata/file_base_record.h"

#include "hostdata/record_layout_coding.h"

namespace brv {

void decode(const uint8_t* bytes, FileBaseRecord* r) {
  decodeFields(kFileBaseRecordFields, bytes, r);
}

void encode(const FileBaseRecord& r, uint8_t* bytes) {
  encodeFields(kFileBaseRecordFields, r, bytes);
}

}  // namespace brv
