// CD-ROM catalogue files "CDROM%03u.%c%c" (base, area letter as stored,
// drive letter) in the session directory: arrays of 66-byte
// CatalogueEntry, entry i at i x 66 (16-bit index, 32-bit offset);
// kCatalogueEntryFields below is an entry's layout.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "hostdata/record_layout.h"

namespace brv {

struct CatalogueEntry {
  static constexpr uint32_t kSize = 66;
  static constexpr uint32_t kDirectoryWidth = 65;

  std::string directory;  // as stored, padding included

  std::array<uint8_t, kSize> raw{};
};

// "L:\REST" blank-padded to 65 characters, a NUL last; read up to its first
// NUL (an entry without one: all 66 bytes).
inline constexpr std::array kCatalogueEntryFields{
    field("directory", 0, CatalogueEntry::kSize, &CatalogueEntry::directory).blankPadded(),
};
static_assert(layoutIsSound(kCatalogueEntryFields, CatalogueEntry::kSize));
static_assert(CatalogueEntry::kDirectoryWidth == CatalogueEntry::kSize - 1);

void decode(const uint8_t* bytes, CatalogueEntry* entry);
// A directory other than the one read is padded with blanks to 65
// characters or cut there, a NUL last.
void encode(const CatalogueEntry& entry, uint8_t* bytes);

}  // namespace brv
