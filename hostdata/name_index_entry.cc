#include "hostdata/name_index_entry.h"

#include "hostdata/record_layout_coding.h"

namespace brv {

void decode(const uint8_t* bytes, NameIndexEntry* e) {
  decodeFields(kNameIndexEntryFields, bytes, e);
}

void encode(const NameIndexEntry& e, uint8_t* bytes) {
  encodeFields(kNameIndexEntryFields, e, bytes);
}

}  // namespace brv
