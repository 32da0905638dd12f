/*
 * Treats the map as an array of fixed-size records in one open file and finds a record by scanning
 * from the front. Lookups, saves and renames all go through indexOf(), which reads with readNext()
 * and so moves the shared file position. Both ways of changing the file end in writeAt(), which
 * writes one whole record and commits it. open() must have succeeded before the other calls are
 * made.
 */
#include "arealink/map_file.h"

#include "lib/console.h"
#include "lib/file_access.h"
#include "lib/record_rewrite.h"
#include "lib/shown_text.h"

namespace brv {

namespace {

constexpr uint32_t kRecordSize = RemoteMailMap::kSize;

void writeFirstTimeWarning() {
  writeLine("Warning: \"RMAIL.MAP\" file not found.");
  writeLine("         Disregard this warning if this is your first time using this");
  writeLine("         program, otherwise, make sure you are in your SESSION DIRectory.");
  writeLine(" ");
}

}  // namespace

MapFile::MapFile(std::string name) : name_(std::move(name)) {}

bool MapFile::open() {
  if (!fileExists(name_)) {
    writeFirstTimeWarning();
    Result result = file_.open(name_, sharedCreate);
    if (result == rc::ok) return true;
    writeLine(formatText("Error %u creating \"%s\"", result.code(), shownText(name_).c_str()));
    return false;
  }
  Result result = file_.open(name_, sharedExisting);
  if (result != rc::ok) {
    writeLine(formatText("Error %u opening \"%s\"", result.code(), shownText(name_).c_str()));
    return false;
  }
  // An empty file passes, while 261 bytes leave a remainder of 1 and are refused: records are
  // located by index alone, so a stray byte would leave a partial one at the end.
  if (openFileSize(file_.get()) % kRecordSize != 0) {
    writeLine(formatText("Error: FileSize of \"%s\" not a multiple of %u", shownText(name_).c_str(),
                         kRecordSize));
    return false;
  }
  return true;
}

// Taken from the file's size at each call, so an appended record counts at once.
uint32_t MapFile::recordCount() { return openFileSize(file_.get()) / kRecordSize; }

// A record cut short by the end of the file is no record.
bool MapFile::readNext(RemoteMailMap* record) {
  uint8_t bytes[kRecordSize];
  uint32_t done = 0;
  if (readFile(file_.get(), bytes, kRecordSize, &done) != rc::ok || done != kRecordSize)
    return false;
  decode(bytes, record);
  return true;
}

// A record the disk takes only in part is given back, an appended one cut
// off, a rewritten one given its old bytes: RMAIL.MAP stays whole records.
bool MapFile::writeAt(uint32_t index, const RemoteMailMap& record) {
  uint8_t bytes[kRecordSize];
  encode(record, bytes);
  // Marked before the write is tried, so that close() reports a failing close even after a write
  // that failed.
  file_.markWritten();
  Result result = rewriteRecord(file_.get(), index * kRecordSize, bytes, kRecordSize);
  // the commit is where a write's error may surface
  if (result == rc::ok) result = flushFile(file_.get());
  if (result == rc::ok) return true;
  writeLine(formatText("Error %u writing \"%s\"", result.code(), shownText(name_).c_str()));
  return false;
}

bool MapFile::close() {
  // The flag is fetched before the close, so the answer cannot depend on what closing does to it.
  // A failed close of a file that was only read loses no change and counts as success.
  bool written = file_.written();
  Result result = file_.close();
  if (!written || result == rc::ok) return true;
  writeLine(formatText("Error %u writing \"%s\"", result.code(), shownText(name_).c_str()));
  return false;
}

// After a miss `*record` may hold the last record scanned, which is no match: callers must reset
// or ignore it. The wide signed result has room for -1 beside every 32-bit index.
int64_t MapFile::indexOf(uint32_t serial, RemoteMailMap* record) {
  uint32_t count = recordCount();
  (void)seekFile(file_.get(), 0, 0);  // seeking an open file cannot fail
  for (uint32_t index = 0; index < count; ++index) {
    if (!readNext(record)) break;
    if (record->serialNumber == serial) return index;
  }
  return -1;
}

bool MapFile::findRecord(uint32_t serial, RemoteMailMap* record) {
  if (indexOf(serial, record) >= 0) return true;
  *record = RemoteMailMap{};
  record->serialNumber = serial;
  return false;
}

bool MapFile::saveRecord(const RemoteMailMap& record) {
  RemoteMailMap spare;
  int64_t index = indexOf(record.serialNumber, &spare);
  // The index one past the last record appends: with two records stored, index 2 starts at byte
  // 520.
  return writeAt(index >= 0 ? static_cast<uint32_t>(index) : recordCount(), record);
}

bool MapFile::changeSerialInFile(uint32_t from, uint32_t to) {
  RemoteMailMap spare;
  int64_t index = indexOf(from, &spare);
  if (index < 0) return true;
  // `spare` holds the entries just read from the file, so changes still pending in an open record
  // are not written by a rename.
  spare.serialNumber = to;
  return writeAt(static_cast<uint32_t>(index), spare);
}

void MapFile::readRecordsInOrder(const std::function<bool(const RemoteMailMap&)>& visit) {
  // The count is fixed before the first visit. Each read goes on from where the previous one
  // ended, so `visit` must not call anything that moves this file's position, such as
  // findRecord().
  uint32_t count = recordCount();
  (void)seekFile(file_.get(), 0, 0);  // seeking an open file cannot fail
  RemoteMailMap record;
  for (uint32_t index = 0; index < count; ++index)
    if (!readNext(&record) || !visit(record)) return;
}

}  // namespace brv
