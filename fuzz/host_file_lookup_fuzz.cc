// The hostdata readers that open a host file over arbitrary contents: the
// name index lookup (a live entry is found by its own names), CD-ROM
// catalogue entries, USER.DAT records by ID (absurd IDs included), a short
// or long brvsinit file, msgbase.brv groups, and where a FILE.DAT record's
// file lies (catalogue, filebase.brv). Input: one byte that picks the reader, two
// bytes of index or ID, then the file.
#include <string>

#include "fuzz/fuzz_support.h"
#include "fuzz/quiet_console.h"
#include "hostdata/catalogue_entry.h"
#include "hostdata/catalogue_file.h"
#include "hostdata/file_paths.h"
#include "hostdata/msg_base_load.h"
#include "hostdata/msg_base_record.h"
#include "hostdata/name_index_entry.h"
#include "hostdata/scramble_key.h"
#include "hostdata/system_record.h"
#include "hostdata/system_record_load.h"
#include "hostdata/user_file.h"
#include "hostdata/user_lookup.h"
#include "lib/file_access.h"
#include "lib/text.h"

namespace {

using brv::fuzz::check;
using brv::fuzz::scratchDirectory;
using brv::fuzz::writeScratchFile;

std::string upper(std::string text) {
  brv::upperCase(text.data());
  return text;
}

void nameIndex(const uint8_t* data, size_t size) {
  if (size < brv::NameIndexEntry::kSize) return;
  brv::NameIndexEntry first;
  decode(data, &first);
  std::string last = upper(first.lastName);
  std::string middle = upper(first.middleName);
  if (last.empty() || last[0] == '/' || last[0] == '\\') return;
  std::string name = brv::nameIndexPath("", last).substr(1);
  writeScratchFile(name, data, size);
  int32_t id = -1;
  brv::NameLookup found =
      brv::findUserByName(scratchDirectory(), upper(first.firstName), middle, last, &id);
  std::filesystem::remove(scratchDirectory() + "/" + name);
  if (first.deleted == 0) {
    check(found == brv::NameLookup::found && id == first.userId,
          "a live first entry is found by its names");
  }
}

void catalogue(uint16_t index, const uint8_t* data, size_t size) {
  std::string path = writeScratchFile("CDROM001.AE", data, size);
  std::string directory;
  check(brv::readCatalogueEntry(path, index, &directory) == brv::rc::ok, "a catalogue file reads");
  check(directory.find(' ') == std::string::npos, "no blank is left");
  check(directory.size() <= brv::CatalogueEntry::kSize, "one entry's text");
  if (uint64_t{index + 1u} * brv::CatalogueEntry::kSize > size + 65)
    check(directory.empty(), "an entry past the end reads empty");
}

void userRecord(uint32_t id, const uint8_t* data, size_t size) {
  std::string path = writeScratchFile("USER.DAT", data, size);
  brv::Handle handle = brv::kNoFile;
  if (brv::openFile(path, brv::sharedExisting, &handle) != brv::rc::ok) abort();
  // seeking an open file cannot fail
  (void)brv::seekFile(handle, static_cast<int32_t>(size / 2), 0);
  brv::UserRecord record;
  uint32_t done = 0;
  // the checks below look at what was read
  (void)brv::readUser(handle, id, &record, &done);
  check(done <= brv::UserRecord::kSize, "at most one record is read");
  check(brv::filePosition(handle) == size / 2, "the position is put back");
  (void)brv::closeFile(handle);  // the file was only read
}

void systemRecord(const uint8_t* data, size_t size) {
  std::string path = writeScratchFile("brvsinit.1", data, size);
  brv::SystemRecord record;
  uint32_t done = 0;
  check(brv::loadSystemRecord(path, &record, &done) == brv::rc::ok,
        "a readable brvsinit file loads");
  check(done == (size < brv::SystemRecord::kSize ? size : brv::SystemRecord::kSize),
        "the bytes read are the file's, at most one record");
  brv::versionMatches(record, brv::VersionTest::releaseLetterCut);
  brv::versionMatches(record, brv::VersionTest::wholeText);
}

// Any group number, stored or not, absurd or not: a record comes back
// only when the file holds it whole.
void msgBase(uint16_t number, const uint8_t* data, size_t size) {
  writeScratchFile("msgbase.brv", data, size);
  int group = number % 300 - 20;
  brv::MsgBaseRecord record;
  bool present = true;
  // the checks below look at what was read
  (void)brv::loadMsgBaseRecord(scratchDirectory(), group, &record, &present);
  bool whole = group >= 1 && group <= 255 && uint64_t(group) * brv::MsgBaseRecord::kSize <= size;
  check(present == whole, "a group is present when its record is whole");
  check(!brv::groupDataFilePath("C:\\SES", record).empty(), "a MSG.DAT");
}

// A FILE.DAT record (the first 180 bytes) whose file is looked for in the
// catalogue or filebase.brv that the rest of the input makes.
void filePath(const uint8_t* data, size_t size) {
  if (size < brv::FileRecord::kSize) return;
  brv::FileRecord record;
  decode(data, &record);
  const uint8_t* rest = data + brv::FileRecord::kSize;
  size_t restSize = size - brv::FileRecord::kSize;
  writeScratchFile("filebase.brv", rest, restSize);
  // Each input names its own catalogue; it goes again after the input, or
  // the directory grows by one name per input and every lookup lists it.
  std::string cataloguePath;
  if (record.area != '/' && record.area != 0 && record.cdromDrive != '/' &&
      record.cdromDrive != 0) {
    std::string name =
        brv::catalogueFileName("", record.baseNumber, record.area, record.cdromDrive).substr(1);
    if (name.find('\\') == std::string::npos)
      cataloguePath = writeScratchFile(name, rest, restSize);
  }
  brv::SystemRecord system;
  system.ses_dir() = scratchDirectory();
  system.area_dir.fill("A:\\AREA");
  brv::FilePathResolver resolver(system);
  std::string path;
  check(resolver.resolveFilePath(record, &path) == brv::rc::ok, "filebase.brv opens");
  check(path.size() >= record.fileName.size() &&
            path.compare(path.size() - record.fileName.size(), std::string::npos,
                         record.fileName) == 0,
        "the path ends in the file's name");
  brv::longDescPath(system, record);
  if (!cataloguePath.empty()) std::filesystem::remove(cataloguePath);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 3) return 0;
  brv::fuzz::quietConsole();
  uint16_t number = static_cast<uint16_t>(data[1] | data[2] << 8);
  const uint8_t* file = data + 3;
  size_t fileSize = size - 3;
  switch (data[0] % 7) {
    case 0:
      nameIndex(file, fileSize);
      break;
    case 1:
      catalogue(number, file, fileSize);
      break;
    case 2:
      userRecord(number, file, fileSize);
      break;
    case 3:
      userRecord(0xFFFF0000u | number, file, fileSize);
      break;
    case 4:
      systemRecord(file, fileSize);
      break;
    case 5:
      msgBase(number, file, fileSize);
      break;
    default:
      filePath(file, fileSize);
      break;
  }
  return 0;
}
