// Which data file a base's records go to.
#include <memory>

#include "hostdata/file_base_load.h"
#include "hostdata/file_base_record.h"
#include "lib/console.h"
#include "lib/file_access.h"
#include "lib/shown_text.h"
#include "lib/text.h"
#include "listload/listing_import.h"
#include "platform/owned_file.h"

namespace brv {
namespace {

// The FileBaseRecord of extended base `base`, from filebase.brv in the
// session directory. False after an error message.
bool loadExtendedBase(const std::string& sessionDir, int base, FileBaseRecord* record) {
  std::string path = joinPath(sessionDir, "filebase.brv");
  if (!fileExists(path)) {
    printText("\a\r\nError: Extended FileBase not found!\r\n");
    return false;
  }
  OwnedFile file;
  Result rc = file.open(path, sharedExisting);
  if (rc != rc::ok) {
    printText("\a\r\nError %u opening \"%s\"\r\n", rc.code(), shownText(path).c_str());
    return false;
  }
  rc = loadFileBaseRecord(file.get(), base, record);
  if (rc != rc::ok) {
    printText("\a\r\nError %u reading \"%s\"\r\n", rc.code(), shownText(path).c_str());
    return false;
  }
  return true;
}

}  // namespace

// Starts from FILE.DAT in the session directory and replaces it only when an active extended base
// names a data file of its own. After a failure `*path` still holds the FILE.DAT path, so the
// caller must go by the return value.
bool ListingImport::findDataFilePath(const ListingSettings& settings, std::string* path) {
  *path = joinPath(settings.sessionDir, "FILE.DAT");
  if (settings.baseNumber == 0) return true;
  auto record = std::make_unique<FileBaseRecord>();
  if (!loadExtendedBase(settings.sessionDir, settings.baseNumber, record.get())) {
    return false;
  }
  if (record->active == 0) {
    printText("\a\r\nError: FileBase %u not active!\r\n",
              static_cast<unsigned>(settings.baseNumber));
    return false;
  }
  std::string dataFile = record->dataFilePath;
  // With BlankOnly::empty a path of blanks only counts as none and FILE.DAT stays in use; the
  // default would leave the blanks as a path.
  removeBlanks(dataFile.data(), BlankOnly::empty);
  // removeBlanks works on the buffer and cannot change the string's size. Cutting at the first NUL
  // does that: "A B" becomes "AB" and the size goes from 3 to 2.
  dataFile.resize(std::char_traits<char>::length(dataFile.c_str()));
  if (!dataFile.empty()) *path = dataFile;
  return true;
}

}  // namespace brv
