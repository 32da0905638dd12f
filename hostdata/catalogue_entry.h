// CD-ROM catalogue files "CDROM%03u.%c%c" (base, area letter as stored,
// drive letter) in the session directory: arrays of 66-byte
// CatalogueEntry, entry i at i x 66 (16-bit index, 32-bit offset).
//
//   offset  width  field
//   0       65     directory ("L:\REST", blank-padded to 65 characters)
//   65      1      NUL
//
// `raw` is kept for the one scheme (see system_record.h); encode writes all
// 66 bytes.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/files.h"
#include "platform/result.h"

namespace brv {

struct CatalogueEntry {
  static constexpr uint32_t kSize = 66;
  static constexpr uint32_t kDirectoryWidth = 65;

  std::string directory;  // as stored, padding included

  std::array<uint8_t, kSize> raw{};
};

void decode(const uint8_t* bytes, CatalogueEntry* entry);
// Pads `directory` with blanks to 65 characters or cuts it there; NUL last.
void encode(const CatalogueEntry& entry, uint8_t* bytes);

}  // namespace brv
