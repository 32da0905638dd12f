#include "fbasefix/run_files.h"

#include "lib/console.h"
#include "lib/file_access.h"
#include "platform/file_names.h"

namespace brv {

// A line the disk does not take whole is an error stop, as a log that
// cannot be opened: reported once; the caller ends the run with exit code 1.
bool RunFiles::writeWhole(Handle handle, const char* name, const std::string& text) const {
  if (handle == kNoFile || failed_) return !failed_;
  uint32_t done = 0;
  Result result = writeFile(handle, text.data(), static_cast<uint32_t>(text.size()), &done);
  if (result == rc::ok && done != text.size()) result = rc::diskFull;
  if (result == rc::ok) return true;
  // the write's own error is the one reported
  if (done > 0) (void)setFileSize(handle, filePosition(handle) - done);  // no cut line
  failed_ = true;
  printText("\r\n\a Error %u writing to %s\r\n", result.code(), name);
  return false;
}

bool RunFiles::openRunFile(const SystemRecord& system, const DateTime& started, const char* name,
                           const char* kind, OwnedFile* file) {
  std::string path = joinPath(system.pgm_dir(), name);
  (void)deleteFile(path);  // a missing old file is no error
  Result result = file->open(path, sharedCreate);
  if (result != rc::ok) {
    printText("\a Error %u opening %s\r\n", result.code(), name);
    return false;
  }
  file->markWritten();
  return writeWhole(file->get(), name, runFileHeader(kind, system.dateStyle, started) + "\r\n") &&
         writeWhole(file->get(), name, std::string(62, '-') + "\r\n");
}

std::string runFileHeader(const char* kind, char dateStyle, const DateTime& when) {
  if (dateStyle == 'U' || dateStyle == 'u') {
    return formatText("FBASEFIX v%s - %s Generated on %02d/%02d/%04d at %02d:%02d:%02d",
                      kHostVersion, kind, when.month, when.day, when.year, when.hour, when.minute,
                      when.second);
  }
  return formatText("FBASEFIX v%s - %s Generated on %02d.%02d.%04d at %02d:%02d:%02d", kHostVersion,
                    kind, when.day, when.month, when.year, when.hour, when.minute, when.second);
}

bool RunFiles::closeRunFile(OwnedFile* file, const char* name) {
  Result result = file->close();
  if (result == rc::ok) return true;
  printText("\r\n\a Error %u closing %s\r\n", result.code(), name);
  return false;
}

bool RunFiles::close() {
  bool logClosed = closeRunFile(&log_, "FBASEFIX.LOG");
  return closeRunFile(&report_, "FBASEFIX.RPT") && logClosed;
}

// A file whose opening failed has said so; a log opened whole before the
// report failed is closed checked, as at the end of a run.
bool RunFiles::open(const SystemRecord& system, const DateTime& started, bool withReport) {
  if (!openRunFile(system, started, "FBASEFIX.LOG", "Log", &log_)) {
    log_.abandon();
    return false;
  }
  if (!withReport || openRunFile(system, started, "FBASEFIX.RPT", "Report", &report_)) return true;
  report_.abandon();
  (void)closeRunFile(&log_, "FBASEFIX.LOG");  // the run stops either way; a failure says so
  return false;
}

void RunFiles::log(const std::string& line) const {
  (void)writeWhole(log_.get(), "FBASEFIX.LOG", line + "\r\n");  // a failed write reports itself
}

void RunFiles::report(const std::string& line) const {
  // a failed write reports itself
  (void)writeWhole(report_.get(), "FBASEFIX.RPT", line + "\r\n");
}

void RunFiles::finding(const std::string& line, bool reportMode) const {
  if (reportMode) {
    report(line);
  } else {
    log(line);
  }
}

}  // namespace brv
