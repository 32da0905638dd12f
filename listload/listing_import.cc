#include "listload/listing_import.h"

#include "hostdata/catalogue_entry.h"
#include "hostdata/catalogue_file.h"
#include "hostdata/data_file.h"
#include "lib/console.h"
#include "lib/record_append.h"
#include "lib/shown_text.h"
#include "platform/clock.h"
#include "platform/locks.h"

namespace brv {

bool ListingImport::selectBase(const ListingSettings& settings) {
  if (currentBase_ == settings.baseNumber) return true;
  std::string path;
  if (!findDataFilePath(settings, &path)) return false;
  currentBase_ = settings.baseNumber;
  closeDataFile();
  return openDataFileOfBase(path);
}

// A write's error may surface only at the close (on a network volume above
// all): the records appended since the open are then not known written.
void ListingImport::closeDataFile() {
  bool written = dataFile_.written();
  Result closed = dataFile_.close();
  if (written && closed != rc::ok) {
    printText("\a\r\nError %u writing \"%s\"\r\n", closed.code(), shownText(dataFilePath_).c_str());
    lost_ += appended_;
  }
  appended_ = 0;
}

uint32_t ListingImport::finish() {
  closeDataFile();
  return lost_;
}

namespace {

// A size that ends inside a record is also what another node's append looks
// like while it is being written (the size grows page by page); that record
// is then locked by its writer. The size counts as wrong only when read
// again under that record's lock.
bool holdsWholeRecords(Handle data) {
  constexpr uint32_t kLength = FileRecord::kSize;
  for (int tries = 0; tries < 16; ++tries) {
    uint32_t size = 0;
    if (fileSizeOf(data, &size) != rc::ok) return false;
    if (size % kLength == 0) return true;
    const uint32_t start = size - size % kLength;
    if (lockRegion(data, start, kLength) == rc::ok) {
      Result sized = fileSizeOf(data, &size);
      // unlocking a range this handle holds cannot fail
      (void)unlockRegion(data, start, kLength);
      return sized == rc::ok && size % kLength == 0;
    }
    sleepMilliseconds(250);
  }
  return false;
}

}  // namespace

bool ListingImport::openDataFileOfBase(const std::string& path) {
  dataFilePath_ = path;
  end_ = EndGuess();
  if (openDataFile(path, &dataFile_) != rc::ok) return true;  // run goes on
  if (!holdsWholeRecords(dataFile_.get())) {
    printText("<< Fatal Error: FileBase %u is the wrong size! >>",
              static_cast<unsigned>(currentBase_));
    return false;
  }
  return true;
}

void ListingImport::refreshPosition(const ListingSettings& settings) {
  // The position byte, (data file size / 180) mod 256, is filled in by the
  // append itself from the size it reads under the record's lock: the slot
  // the record really lands in, also when another node appended meanwhile.
  record_.cdromPathIndex = settings.catalogueIndex;
}

bool ListingImport::addPath(const ListingSettings& settings, const PathStatement& statement) {
  std::string catalogue =
      catalogueFileName(settings.sessionDir, static_cast<unsigned>(currentBase_),
                        settings.areaLetter, settings.cdromDrive);
  return writeCatalogueEntry(catalogue, statement.index, statement.directory) == rc::ok;
}

bool ListingImport::addFile(const ListingSettings& settings, const FileEntry& entry) {
  if (!dataFile_.isOpen()) return false;  // its open failure was reported
  fillRecord(settings, entry);
  uint8_t bytes[FileRecord::kSize];
  encode(record_, bytes);
  uint32_t written = 0;
  dataFile_.markWritten();
  Result rc = appendRecord(dataFile_.get(), bytes, kFileRecord, &written,
                           {.appendMode = true, .messageLineEnd = true, .guess = &end_});
  if (rc == rc::ok && written == FileRecord::kSize) {
    ++appended_;
    return true;
  }
  if (rc != rc::lockViolation) {  // a taken end of file has its own message
    printText("\a\r\nError %u adding \"%s\" to \"%s\"\r\n", rc.code(),
              shownText(entry.name).c_str(), shownText(dataFilePath_).c_str());
  }
  return false;
}

void ListingImport::fillRecord(const ListingSettings& settings, const FileEntry& entry) {
  record_.deleted = 0;
  record_.area = settings.areaLetter;
  record_.markChar = '1';
  record_.cdromDrive = settings.cdromDrive;
  record_.fileName = entry.name;
  record_.hasPassword = settings.password[0] != '\0' ? 1 : 0;
  record_.password = settings.password;
  DateTime now = currentDateTime();
  record_.fileDate = formatText("%02d/%02d/%04d", now.month, now.day, now.year);
  record_.fileTime = formatText("%02d:%02d", now.hour, now.minute);
  record_.expiryDate.clear();
  record_.description = entry.description;
  record_.addedDate = record_.fileDate;
  record_.reservedA = 0;
  record_.hasLongDesc = 0;
  record_.fileSize = entry.size;
  record_.reservedB = 0;
  record_.baseNumber = static_cast<uint8_t>(currentBase_);
}

}  // namespace brv
