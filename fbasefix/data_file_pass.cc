#include "fbasefix/data_file_pass.h"

#include "fbasefix/date_sort.h"
#include "fbasefix/record_source.h"
#include "fbasefix/rewrite_lock.h"
#include "fbasefix/sort_journal.h"
#include "hostdata/file_record_io.h"
#include "hostdata/record_offset.h"
#include "lib/console.h"
#include "lib/file_access.h"
#include "lib/record_rewrite.h"
#include "lib/screen_setting.h"
#include "lib/shown_text.h"

namespace brv {
namespace {

struct PassCounts {
  unsigned long updated = 0;
  unsigned long sorted = 0;
  unsigned long deleted = 0;
  unsigned long unreadArchives = 0;
};

std::string extractTemplate(const ArchiverDirs& dirs) {
  std::string command = archiverCommand(dirs, "zip", 'd');
  return command.empty() ? "pkunzip2.exe -o %s" : command;
}

// Records read at once by the record loop; one at a time with option z,
// whose extractions take long enough for the host to change later records.
constexpr uint32_t kReadAhead = 64;

bool readRecord(RecordSource& source, uint32_t j, const std::string& path, FileRecord* record) {
  uint32_t done = 0;
  if (Result result = source.read(j, record, &done); result != rc::ok) {
    printText("\r\n Error %u Reading \"%s\"\r\n", result.code(), shownText(path).c_str());
    return false;
  }
  if (done < FileRecord::kSize) {
    printText("\r\n Error with READ Operation - %u bytes requested, %u bytes returned\r\n",
              FileRecord::kSize, done);
    return false;
  }
  return true;
}

// A record the disk takes only in part gets its old bytes back, so that the
// file stays whole record by record.
bool writeRecord(Handle data, uint32_t j, const std::string& path, const FileRecord& record) {
  uint8_t bytes[FileRecord::kSize];
  encode(record, bytes);
  int32_t offset = 0;
  Result result = recordOffset(j, FileRecord::kSize, &offset)
                      ? rewriteRecord(data, static_cast<uint32_t>(offset), bytes, FileRecord::kSize,
                                      {.waitReads = true, .waitWrites = true})
                      : rc::invalidParameter;
  if (result != rc::ok) {
    printText("\r\n Error %u Writing to \"%s\"\r\n", result.code(), shownText(path).c_str());
    return false;
  }
  return true;
}

// "%lu of %lu" and CR, made without the formatter: it is written for every
// record.
std::string progressLine(uint32_t current, uint32_t count) {
  return std::to_string(current) + " of " + std::to_string(count) + "\r";
}

// Times a record the host keeps rewriting is checked again before the pass
// leaves it as the host wrote it.
constexpr int kWriteBackTries = 16;

enum class WriteBack { written, changedOnDisk, failed };

// Writes record j back under a lock on it (rewrite_lock.h), only while the
// disk still holds the bytes the checks started from; else `*now` is what
// the host wrote meanwhile.
WriteBack writeBack(Handle data, uint32_t j, const std::string& path, const FileRecord& record,
                    FileRecord* now) {
  RecordsLocked lock(data, j, 1);
  if (lock.result() != rc::ok) {
    printText("\r\n Error %u Writing to \"%s\"\r\n", lock.result().code(), shownText(path).c_str());
    return WriteBack::failed;
  }
  RecordSource onDisk(data, j + 1, 1);
  if (!readRecord(onDisk, j, path, now)) return WriteBack::failed;
  if (now->raw != record.raw) return WriteBack::changedOnDisk;
  return writeRecord(data, j, path, record) ? WriteBack::written : WriteBack::failed;
}

bool recordLoop(PassContext& pass, Handle data, const std::string& path, const std::string& extract,
                PassCounts* counts) {
  // A size that cannot be read is not an empty file: no record would be
  // checked and the run would look clean.
  uint32_t size = 0;
  if (Result result = fileSizeOf(data, &size); result != rc::ok) {
    printText("\r\n Error %u Reading \"%s\"\r\n", result.code(), shownText(path).c_str());
    return false;
  }
  uint32_t n = size / FileRecord::kSize;
  pass.resolver.forgetFileBaseRecords();
  CheckContext checks{pass.system,   pass.options,     pass.files,
                      pass.resolver, pass.cdromDrives, extract};
  RecordSource ahead(data, n, pass.options.longDescriptions ? 1 : kReadAhead);
  for (uint32_t j = 0; j < n; ++j) {
    if (screenOutput()) writeText(progressLine(j + 1, n));
    FileRecord record;
    if (!readRecord(ahead, j, path, &record)) return false;
    CheckResult result = checkRecord(checks, record);
    if (result.error == rc::ok && result.changed && !ahead.unchangedOnDisk(j)) {
      // The host rewrote the record meanwhile: check what it holds now.
      RecordSource now(data, n, 1);
      if (!readRecord(now, j, path, &record)) return false;
      result = checkRecord(checks, record);
    }
    for (int tries = 1;; ++tries) {
      if (result.error != rc::ok) return false;
      if (pass.files.failed()) return false;  // no change that its log misses
      if (!result.changed) break;
      FileRecord now;
      WriteBack written = writeBack(data, j, path, record, &now);
      if (written == WriteBack::failed) return false;
      if (written == WriteBack::written) {
        ++counts->updated;
        break;
      }
      // The host rewrote it while it was checked (an archiver runs for a
      // while): check what it holds now, or leave the host's record.
      if (tries == kWriteBackTries) break;
      record = now;
      result = checkRecord(checks, record);
    }
    if (result.deletedStepRan) ++counts->deleted;
    if (result.unreadArchive) ++counts->unreadArchives;
    if (result.runFails) pass.endsInError = true;
  }
  return true;
}

// Said of a sort taken back in part: the other records have moved.
constexpr const char* kPlacesChanged =
    "record positions changed elsewhere - File numbers have changed!";

// A sort that could not start leaves the file as it was; the log says so
// and the run goes on with the other data files, ending with exit code 1.
bool sortNotDone(PassContext& pass, const std::string& path, const SortResult& result) {
  std::string why = result.step == SortResult::Step::read
                        ? formatText("Error %u reading its records", result.error.code())
                    : result.step == SortResult::Step::lock
                        ? formatText("Error %u locking its records", result.error.code())
                        : formatText("Error %u writing the sort journal \"%s\"",
                                     result.error.code(), sortJournalPath(path).c_str());
  std::string line = "Sort Summary: Database not sorted - " + why + ", nothing changed!";
  printText(" %s\r\n", line.c_str());
  pass.files.log(line);
  pass.endsInError = true;
  return !pass.files.failed();
}

// The sort is complete, but its journal stays: the next run finds every
// record in place and removes it.
bool journalLeftBehind(PassContext& pass, const std::string& path, Result error) {
  std::string line = formatText("Error %u deleting the sort journal \"%s\" - the sort is complete",
                                error.code(), sortJournalPath(path).c_str());
  printText(" %s\r\n", line.c_str());
  pass.files.log(line);
  pass.endsInError = true;
  return !pass.files.failed();
}

bool sortStep(PassContext& pass, Handle data, const std::string& path, PassCounts* counts) {
  SortResult result = dateSort(data, path);
  switch (result.kind) {
    case SortResult::Kind::sorted:
      counts->sorted = result.changed;
      pass.files.log(
          result.changed == 0
              ? std::string("Sort Summary: Database already in sorted order - nothing to do!")
              : formatText("Sort Summary: %u record positions changed - File numbers have changed!",
                           result.changed));
      break;
    case SortResult::Kind::abandoned:
      counts->sorted = result.changed;
      writeText(
          " Records changed on disk while sorting - the sort was taken back where they stood.\r\n");
      if (result.changed != 0) printText(" %u %s\r\n", result.changed, kPlacesChanged);
      pass.files.log(
          "Sort Summary: records changed on disk during the sort - taken back where they stood; " +
          (result.changed == 0 ? std::string("no record changed place.")
                               : formatText("%u %s", result.changed, kPlacesChanged)));
      break;
    case SortResult::Kind::notSorted:
      return sortNotDone(pass, path, result);
    case SortResult::Kind::failed:
      writeText("\r\n");
      printText(" Error %u Writing to \"%s\"\r\n", result.error.code(), path.c_str());
      return false;
  }
  if (pass.files.failed()) return false;
  return result.journalLeft == rc::ok || journalLeftBehind(pass, path, result.journalLeft);
}

void printSummary(const std::string& path, const PassCounts& counts) {
  printText("\r\n FILE Processing for \"%s\" Complete!\r\n", shownText(path).c_str());
  printText(" %lu files updated.\r\n\r\n", counts.updated);
  if (counts.sorted != 0) {
    printText("\r\n %lu record pairs swapped -- File numbers (#nnnn) have changed!\r\n",
              counts.sorted);
  }
  if (counts.deleted != 0) {
    printText(" %lu physical files deleted from disk (run Stats & Pack from BBS)\r\n",
              counts.deleted);
  }
  if (counts.unreadArchives != 0) {
    printText(" %lu archives could not be read\r\n", counts.unreadArchives);
  }
}

}  // namespace

bool processDataFile(PassContext& pass, const std::string& path) {
  std::string extract = extractTemplate(pass.archiverDirs);
  printText("Processing FILE DataBase \"%s\"...\r\n", shownText(path).c_str());
  if (!fileExists(path)) {
    printText("File \"%s\" Not Found.\r\n", shownText(path).c_str());
    return false;
  }
  Handle data = kNoFile;
  if (Result result = openFile(path, sharedExisting, &data); result != rc::ok) {
    printText("Error %u opening \"%s\"\r\n", result.code(), shownText(path).c_str());
    return false;
  }
  PassCounts counts;
  bool ok = !pass.options.anyRecordCheck() || recordLoop(pass, data, path, extract, &counts);
  if (ok && pass.options.sort) ok = sortStep(pass, data, path, &counts);
  Result closed = closeFile(data);
  if (!ok) return false;
  if (closed != rc::ok) {
    printText("\r\n Error %u Closing \"%s\"\r\n", closed.code(), shownText(path).c_str());
    return false;
  }
  printSummary(path, counts);
  return true;
}

}  // namespace brv
