/*
 * Converts a catalogue entry between its 66 stored bytes and a directory text.
 */
#include "hostdata/catalogue_entry.h"

#include <cstring>

#include "hostdata/coding.h"

namespace brv {

void decode(const uint8_t* bytes, CatalogueEntry* e) {
  std::memcpy(e->raw.data(), bytes, CatalogueEntry::kSize);
  // Without a NUL, the text runs to all 66 bytes.
  e->directory = getText(bytes, CatalogueEntry::kSize);
}

void encode(const CatalogueEntry& e, uint8_t* bytes) {
  putFixed(bytes, CatalogueEntry::kDirectoryWidth, e.directory, ' ');
  bytes[CatalogueEntry::kDirectoryWidth] = 0;
}

}  // namespace brv
