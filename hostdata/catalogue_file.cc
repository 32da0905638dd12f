// Reading and writing entries of a CD-ROM catalogue file.
#include "hostdata/catalogue_file.h"

#include <algorithm>

#include "hostdata/catalogue_entry.h"
#include "lib/console.h"
#include "lib/file_access.h"
#include "lib/record_rewrite.h"
#include "lib/shown_text.h"
#include "platform/owned_file.h"

namespace brv {

std::string catalogueFileName(const std::string& sesDir, unsigned base, char area, char drive) {
  return joinPath(sesDir, formatText("CDROM%03u.%c%c", base, area, drive));
}

Result readCatalogueEntry(Handle catalogue, uint16_t index, std::string* directory) {
  directory->clear();
  uint8_t bytes[CatalogueEntry::kSize] = {};
  uint32_t done = 0;
  Result result = readAtWithRetry(catalogue, index * static_cast<uint32_t>(CatalogueEntry::kSize),
                                  bytes, sizeof bytes, &done);
  if (result != rc::ok) return result;
  CatalogueEntry entry;
  decode(bytes, &entry);
  *directory = entry.directory;
  directory->erase(std::remove(directory->begin(), directory->end(), ' '), directory->end());
  return rc::ok;
}

Result readCatalogueEntry(const std::string& path, uint16_t index, std::string* directory) {
  directory->clear();
  OwnedFile file;
  Result result = file.open(path, readExisting);
  if (result != rc::ok) return result;
  return readCatalogueEntry(file.get(), index, directory);
}

Result writeCatalogueEntry(const std::string& path, uint16_t index, const std::string& directory) {
  CatalogueEntry entry;
  entry.directory = directory;
  uint8_t bytes[CatalogueEntry::kSize];
  encode(entry, bytes);
  bool exists = fileExists(path) == 1;
  OwnedFile file;
  Result result = file.open(path, exists ? sharedExisting : sharedCreate);
  if (result != rc::ok) {
    printMessage(exists ? "Error %u opening \"%s\"\r\n" : "Error %u creating \"%s\"\r\n",
                 result.code(), shownText(path).c_str());
    return result;
  }
  // An entry the disk takes only in part is given back: no entry names
  // half a path.
  file.markWritten();
  result = rewriteRecord(file.get(), index * CatalogueEntry::kSize, bytes, sizeof bytes,
                         {.waitReads = true, .waitWrites = true});
  // the write's error may surface only at the close
  if (result == rc::ok) result = file.close();
  if (result != rc::ok) {
    printMessage("Error %u writing to \"%s\"\r\n", result.code(), shownText(path).c_str());
    file.abandon();  // the write's error is the one reported
  }
  return result;
}

}  // namespace brv
