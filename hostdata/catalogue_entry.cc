/*
 * Decodes and encodes a catalogue entry through one field table, so both directions share a
 * layout.
 */
#include "hostdata/catalogue_entry.h"

#include "hostdata/record_layout_coding.h"

namespace brv {

void decode(const uint8_t* bytes, CatalogueEntry* e) {
  decodeFields(kCatalogueEntryFields, bytes, e);
}

void encode(const CatalogueEntry& e, uint8_t* bytes) {
  // `bytes` needs room for a whole entry, kSize bytes.
  encodeFields(kCatalogueEntryFields, e, bytes);
}

}  // namespace brv
