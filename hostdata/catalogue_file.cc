// Reading and writing entries of a CD-ROM catalogue file.
#include "hostdata/catalogue_file.h"

#include <algorithm>

#include "hostdata/catalogue_entry.h"
#include "lib/console.h"
#include "lib/file_access.h"
#include "platform/files.h"

namespace brv {

std::string catalogueFileName(const std::string& sesDir, unsigned base,
                              char area, char drive) {
  return joinPath(sesDir, formatText("CDROM%03u.%c%c", base, area, drive));
}

std::string readCatalogueEntry(Handle catalogue, uint16_t index) {
  uint8_t bytes[CatalogueEntry::kSize] = {};
  uint32_t done = 0;
  if (seekFile(catalogue, index * static_cast<int32_t>(CatalogueEntry::kSize),
               0) != rc::ok) {
    return "";
  }
  readWithRetry(catalogue, bytes, sizeof bytes, &done);
  CatalogueEntry entry;
  decode(bytes, &entry);
  std::string& text = entry.directory;
  text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
  return text;
}

std::string readCatalogueEntry(const std::string& path, uint16_t index) {
  Handle handle = kNoFile;
  if (openFile(path, readExisting, &handle) != rc::ok) return "";
  std::string text = readCatalogueEntry(handle, index);
  closeFile(handle);
  return text;
}

namespace {

// An entry the disk took only in part is taken back, cut off when it
// extended the file, else given its old bytes: no entry names half a path.
void takeBackEntry(Handle handle, uint32_t offset, uint32_t size, const uint8_t* before,
                   uint32_t kept, uint32_t done) {
  if (done == 0) return;
  if (offset >= size) {
    setFileSize(handle, size);
    return;
  }
  uint32_t restored = 0;
  writeFileAt(handle, offset, before, done < kept ? done : kept, &restored);
  if (done > kept) setFileSize(handle, size);
}

}  // namespace

Result writeCatalogueEntry(const std::string& path, uint16_t index,
                           const std::string& directory) {
  CatalogueEntry entry;
  entry.directory = directory;
  uint8_t bytes[CatalogueEntry::kSize];
  encode(entry, bytes);
  bool exists = fileExists(path) == 1;
  Handle handle = kNoFile;
  Result result =
      openFile(path, exists ? sharedExisting : sharedCreate, &handle);
  if (result != rc::ok) {
    printMessage(
        exists ? "Error %u opening \"%s\"\r\n" : "Error %u creating \"%s\"\r\n",
        static_cast<unsigned>(result), path.c_str());
    return result;
  }
  const uint32_t offset = index * CatalogueEntry::kSize;
  const uint32_t size = openFileSize(handle);
  uint8_t before[CatalogueEntry::kSize] = {};
  uint32_t kept = 0;
  if (offset < size) {
    seekFile(handle, static_cast<int32_t>(offset), 0);
    readWithRetry(handle, before, sizeof before, &kept);
  }
  uint32_t done = 0;
  result = writeAtWithRetry(handle, offset, bytes, sizeof bytes, &done);
  if (result == rc::ok && done != sizeof bytes) result = rc::diskFull;
  if (result != rc::ok) takeBackEntry(handle, offset, size, before, kept, done);
  closeFile(handle);
  if (result != rc::ok) {
    printMessage("Error %u writing to \"%s\"\r\n",
                 static_cast<unsigned>(result), path.c_str());
  }
  return result;
}

}  // namespace brv
