#include "fbasefix/run_files.h"

#include "lib/console.h"
#include "lib/file_access.h"

namespace brv {
namespace {

void writeWhole(Handle handle, const std::string& text) {
  if (handle == kNoFile) return;
  uint32_t done = 0;
  writeFile(handle, text.data(), static_cast<uint32_t>(text.size()), &done);
}

bool openRunFile(const SystemRecord& system, const DateTime& started, const char* name,
                 const char* kind, Handle* handle) {
  std::string path = joinPath(system.pgm_dir(), name);
  deleteFile(path);
  Result result = openFile(path, sharedCreate, handle);
  if (result != rc::ok) {
    *handle = kNoFile;
    printText("\a Error %u opening %s\r\n", result, name);
    return false;
  }
  writeWhole(*handle, runFileHeader(kind, system.dateStyle, started) + "\r\n");
  writeWhole(*handle, std::string(62, '-') + "\r\n");
  return true;
}

}  // namespace

std::string runFileHeader(const char* kind, char dateStyle, const DateTime& when) {
  if (dateStyle == 'U' || dateStyle == 'u') {
    return formatText("FBASEFIX v%s - %s Generated on %02d/%02d/%04d at %02d:%02d:%02d",
                      kHostVersion, kind, when.month, when.day, when.year, when.hour,
                      when.minute, when.second);
  }
  return formatText("FBASEFIX v%s - %s Generated on %02d.%02d.%04d at %02d:%02d:%02d",
                    kHostVersion, kind, when.day, when.month, when.year, when.hour,
                    when.minute, when.second);
}

RunFiles::~RunFiles() {
  if (log_ != kNoFile) closeFile(log_);
  if (report_ != kNoFile) closeFile(report_);
}

bool RunFiles::open(const SystemRecord& system, const DateTime& started, bool withReport) {
  if (!openRunFile(system, started, "FBASEFIX.LOG", "Log", &log_)) return false;
  return !withReport || openRunFile(system, started, "FBASEFIX.RPT", "Report", &report_);
}

void RunFiles::log(const std::string& line) const { writeWhole(log_, line + "\r\n"); }

void RunFiles::report(const std::string& line) const { writeWhole(report_, line + "\r\n"); }

void RunFiles::finding(const std::string& line, bool reportMode) const {
  if (reportMode) {
    report(line);
  } else {
    log(line);
  }
}

}  // namespace brv
