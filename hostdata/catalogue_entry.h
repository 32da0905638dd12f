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

// `sesDir` joined with "CDROM%03u.%c%c".
std::string catalogueFileName(const std::string& sesDir, unsigned base,
                              char area, char drive);

// The directory of entry `index` with every blank removed; empty when the
// file cannot be opened or the index lies at or past its end.
std::string readCatalogueEntry(const std::string& path, uint16_t index);
// The same from a catalogue the caller has open.
std::string readCatalogueEntry(Handle catalogue, uint16_t index);

// Writes entry `index`, opening the file (sharedExisting) or creating it
// (sharedCreate). Failures print "Error %u opening \"%s\"",
// "Error %u creating \"%s\"" or "Error %u writing to \"%s\"" CR LF (through
// printMessage) and return the code; the caller ends with exit code 1.
[[nodiscard]] Result writeCatalogueEntry(const std::string& path, uint16_t index,
                           const std::string& directory);

}  // namespace brv
