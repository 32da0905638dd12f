#include "hostdata/file_paths.h"

#include "hostdata/catalogue_file.h"
#include "hostdata/file_base_load.h"
#include "lib/console.h"
#include "lib/file_access.h"
#include "lib/shown_text.h"
#include "platform/owned_file.h"

namespace brv {
namespace {

// Gives 0 to 25 for a letter in either case, else -1: 'c' is 99, less 32 is 67 ('C'), which gives
// 2.
int areaIndex(char area) {
  char letter = (area >= 'a' && area <= 'z') ? static_cast<char>(area - 32) : area;
  return (letter >= 'A' && letter <= 'Z') ? letter - 'A' : -1;
}

// The catalogue's directory for the record; false (after the message) when
// the catalogue cannot be used and the area directory stands in. An entry
// that cannot be read is no empty entry: its error is `*error`, and the
// record's checks stop there.
bool catalogueDirectory(const SystemRecord& system, const FileRecord& record,
                        std::string* directory, Result* error) {
  std::string path =
      catalogueFileName(system.ses_dir(), record.baseNumber, record.area, record.cdromDrive);
  OwnedFile file;
  Result result = file.open(path, readExisting);
  if (result == rc::fileNotFound || result == rc::pathNotFound) {
    printMessage("\r\n\a Error: File \"%s\" not found!\r\n", shownText(path).c_str());
    return false;
  }
  if (result != rc::ok) {
    printMessage("\r\n\a Error %u Opening \"%s\"\r\n", result.code(), shownText(path).c_str());
    return false;
  }
  *error = readCatalogueEntry(file.get(), record.cdromPathIndex, directory);
  if (*error != rc::ok) {
    printMessage("Error %u reading \"%s\"\r\n", error->code(), shownText(path).c_str());
  }
  return true;
}

}  // namespace

std::string longDescPath(const SystemRecord& system, const FileRecord& record) {
  std::string directory = system.txt_dir();
  if (system.longDescSubdir != 0) {
    directory = joinPath(directory, std::string(1, system.longDescSubdir));
  }
  return joinPath(directory, record.fileName);
}

Result FilePathResolver::resolveFilePath(const FileRecord& record, std::string* path) {
  std::string directory;
  Result result = rc::ok;
  if (record.cdromDrive == 0 || !catalogueDirectory(system_, record, &directory, &result)) {
    result = areaDirectory(record, &directory);
  }
  if (result != rc::ok) return result;
  *path = joinPath(directory, record.fileName);
  return rc::ok;
}

Result FilePathResolver::areaDirectory(const FileRecord& record, std::string* directory) {
  int area = areaIndex(record.area);
  directory->clear();
  if (record.baseNumber == 0) {
    if (area >= 0) *directory = system_.area_dir[area];
    return rc::ok;
  }
  std::string path = joinPath(system_.ses_dir(), "filebase.brv");
  if (!fileBase_.isOpen()) {
    Result result = fileBase_.open(path, sharedExisting);
    if (result != rc::ok) {
      printMessage("Error %u opening \"%s\"\r\n", result.code(), shownText(path).c_str());
      return result;
    }
  }
  if (area < 0) return rc::ok;
  // A record past the end of filebase.brv is an unused base (an empty
  // directory); a read that fails is not, or present files would look
  // missing.
  const AreaDirs* dirs = nullptr;
  Result result = areaDirsOf(record.baseNumber, &dirs);
  if (result != rc::ok) {
    printMessage("Error %u reading \"%s\"\r\n", result.code(), shownText(path).c_str());
    return result;
  }
  *directory = (*dirs)[area];
  return rc::ok;
}

// A base's record is read once and kept; one whose read failed is not kept.
Result FilePathResolver::areaDirsOf(int base, const AreaDirs** dirs) {
  auto known = areaDirs_.find(base);
  if (known != areaDirs_.end()) {
    *dirs = &known->second;
    return rc::ok;
  }
  FileBaseRecord record;
  Result result = loadFileBaseRecord(fileBase_.get(), base, &record);
  if (result != rc::ok) return result;
  *dirs = &(areaDirs_[base] = record.areaDir);
  return rc::ok;
}

}  // namespace brv
