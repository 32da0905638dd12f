#include "fbasefix/record_checks.h"

#include "fbasefix/date_text.h"
#include "fbasefix/expiry.h"
#include "fbasefix/file_lookup.h"
#include "fbasefix/long_description.h"
#include "fbasefix/safe_file_name.h"
#include "lib/console.h"
#include "lib/file_access.h"
#include "lib/shown_text.h"
#include "platform/file_names.h"

namespace brv {
namespace {

// One record's state while its checks run.
struct Check {
  Check(CheckContext& checkContext, FileRecord& checked) : context(checkContext), record(checked) {}

  CheckContext& context;
  FileRecord& record;
  std::string fullPath;
  bool unnamed = false;
  bool offline = false;  // its CD-ROM is not in the drive
  // The one look at the file (for a named record not on an absent disc).
  OnDisk onDisk = OnDisk::missing;
  FoundOnDisk found;
  CheckResult result;

  bool reportMode() const { return context.options.reportOnly; }
  // A finding: to the report in report mode, else to the log; never for a
  // record without a file name.
  void note(const std::string& line) const {
    if (!unnamed) context.files.finding(line, reportMode());
  }
};

void checkExpiry(Check& c) {
  if (!expiryHasCome(c.record.expiryDate, currentDateTime())) return;
  c.note(formatText("%s Expired on %s", shownText(c.fullPath).c_str(),
                    shownText(c.record.expiryDate).c_str()));
  if (c.reportMode()) return;
  c.record.deleted = 1;
  c.record.expiryDate.clear();
  // Only the deleted-record step writes such a record; it is skipped for a
  // disc that is not in its drive, so the mark is written here.
  if (c.offline) c.result.changed = true;
}

// The existence test is the look at the directory entry: a regular file is
// there even when it cannot be opened.
bool longDescriptionThere(Check& c) {
  FoundOnDisk ignored;
  return c.context.looks.look(longDescPath(c.context.system, c.record), &ignored) ==
         OnDisk::regularFile;
}

void checkExistence(Check& c) {
  if (c.onDisk != OnDisk::regularFile) {
    c.note(formatText("%s does not exist", shownText(c.fullPath).c_str()));
    if (!c.reportMode()) c.record.deleted = 1;
  } else if (c.record.hasLongDesc != 0 && !longDescriptionThere(c)) {
    c.note(formatText("%s long description file missing", shownText(c.fullPath).c_str()));
    if (c.reportMode()) return;
    c.record.hasLongDesc = 0;
    c.result.changed = true;
  }
}

void checkSize(Check& c, bool found, const FoundOnDisk& disk) {
  uint32_t onDisk = found ? disk.size : 0;
  if (onDisk == c.record.fileSize) return;
  c.note(formatText("%s size discrepancy (disk: %lu, recorded: %lu)", shownText(c.fullPath).c_str(),
                    static_cast<unsigned long>(onDisk),
                    static_cast<unsigned long>(c.record.fileSize)));
  if (c.reportMode()) return;
  c.record.fileSize = onDisk;
  c.result.changed = true;
}

void checkDate(Check& c, const FoundOnDisk& disk) {
  const DateTime& w = disk.written;
  std::string date = dateText(w);
  if (date == c.record.fileDate) return;
  c.note(formatText("%s date discrepancy (disk: %s, recorded: %s)", shownText(c.fullPath).c_str(),
                    shownText(date).c_str(), shownText(c.record.fileDate).c_str()));
  if (c.reportMode()) return;
  c.record.fileDate = date;
  c.record.fileTime = timeText(w);
  c.result.changed = true;
}

void checkLiveRecord(Check& c) {
  const RunOptions& options = c.context.options;
  if ((options.size || options.date) && !c.offline) {
    bool found = c.onDisk == OnDisk::regularFile;
    if (options.size) checkSize(c, found, c.found);
    if (options.date && found) checkDate(c, c.found);
  }
  if (options.longDescriptions) {
    LongDescriptionImport import{c.context.system, c.context.extractTemplate, c.reportMode()};
    DescriptionOutcome outcome;
    c.result.error = importLongDescription(
        import, c.record, c.fullPath, [&c](const std::string& line) { c.note(line); }, &outcome);
    if (outcome.changed) c.result.changed = true;
    c.result.unreadArchive = outcome.unreadable;
    c.result.runFails = outcome.runFails;
  }
}

// A record marked deleted loses its file, its long description and its name.
// A disc's file is never deleted: the drive may be a writable folder, and
// a listing may point a disc's record at any file of it.
void removeDeletedFile(Check& c) {
  if (c.record.fileName.empty() || c.offline) return;
  bool onDisc = c.record.cdromDrive != 0;
  if (onDisc) {
    c.note(formatText("%s on CD-ROM %c: - file left alone", shownText(c.fullPath).c_str(),
                      c.record.cdromDrive));
  } else {
    c.note(formatText("%s exists, deleted flag=TRUE", shownText(c.fullPath).c_str()));
  }
  if (c.reportMode()) return;
  // a file that cannot be deleted stays, unreported
  if (!onDisc) (void)deleteFile(c.fullPath);
  if (c.record.hasLongDesc != 0) {
    // a file that cannot be deleted stays, unreported
    (void)deleteFile(longDescPath(c.context.system, c.record));
    c.record.hasLongDesc = 0;
  }
  c.record.fileName.clear();
  c.result.changed = true;
  c.result.deletedStepRan = !onDisc;
}

}  // namespace

CheckResult checkRecord(CheckContext& context, FileRecord& record) {
  Check c(context, record);
  c.result.error = context.resolver.resolveFilePath(record, &c.fullPath);
  if (c.result.error != rc::ok) return c.result;
  c.unnamed = !c.fullPath.empty() && c.fullPath.back() == '\\';
  if (!fileNameIsSafe(record.fileName)) {
    c.note(formatText("%s has an unsafe file name - record left alone",
                      shownText(c.fullPath).c_str()));
    return c.result;
  }
  c.offline = record.cdromDrive != 0 && !context.cdromDrives.available(record.cdromDrive);
  if (!c.unnamed && !c.offline) {
    std::string directory = c.fullPath.substr(0, c.fullPath.size() - record.fileName.size());
    c.onDisk = context.looks.look(directory, record.fileName, &c.found);
  }
  if (c.onDisk == OnDisk::noFile) {
    c.note(
        formatText("%s is not a regular file - record left alone", shownText(c.fullPath).c_str()));
    return c.result;
  }
  if (context.options.expiry) checkExpiry(c);
  if (context.options.existence && !c.offline) checkExistence(c);
  if (record.deleted == 0) {
    checkLiveRecord(c);
  } else {
    removeDeletedFile(c);
  }
  return c.result;
}

}  // namespace brv
