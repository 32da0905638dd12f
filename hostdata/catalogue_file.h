// A CD-ROM catalogue file: its name, and one entry read or written in place.
#pragma once

#include <cstdint>
#include <string>

#include "platform/files.h"
#include "platform/result.h"

namespace brv {

// `sesDir` joined with "CDROM%03u.%c%c".
std::string catalogueFileName(const std::string& sesDir, unsigned base, char area, char drive);

// The directory of entry `index` with every blank removed into
// `*directory`; empty when the index lies at or past the file's end. A
// file that cannot be opened, or a seek or read that fails, is that
// call's error: never an empty entry, which would send a record's file to
// its area directory.
Result readCatalogueEntry(const std::string& path, uint16_t index, std::string* directory);
// The same from a catalogue the caller has open.
Result readCatalogueEntry(Handle catalogue, uint16_t index, std::string* directory);

// Writes entry `index`, opening the file (sharedExisting) or creating it
// (sharedCreate). Failures print "Error %u opening \"%s\"",
// "Error %u creating \"%s\"" or "Error %u writing to \"%s\"" CR LF (through
// printMessage) and return the code; the caller ends with exit code 1.
Result writeCatalogueEntry(const std::string& path, uint16_t index, const std::string& directory);

}  // namespace brv
