// FBASEFIX.LOG (always) and FBASEFIX.RPT (report mode) in the program
// directory: replaced at every run, a header line in the host's date style,
// a rule line, then one CR LF line per action or finding.
#pragma once

#include <string>

#include "hostdata/system_record.h"
#include "platform/clock.h"
#include "platform/owned_file.h"

namespace brv {

class RunFiles {
 public:
  RunFiles() = default;
  RunFiles(const RunFiles&) = delete;
  RunFiles& operator=(const RunFiles&) = delete;

  // Opens the log, and the report too when `withReport`, and writes their
  // headers. On failure prints BEL " Error %u opening FBASEFIX.LOG" (or
  // .RPT, or the write's message) and returns false, both files closed
  // (a log opened before a report that failed is closed as by close()):
  // the caller ends with exit code 1.
  [[nodiscard]] bool open(const SystemRecord& system, const DateTime& started, bool withReport);

  // Writes `line` and CR LF with one write. A write that fails prints BEL
  // " Error %u writing to FBASEFIX.LOG" (or .RPT) and sets failed(): the
  // caller ends with exit code 1, before any change the line would record.
  void log(const std::string& line) const;
  void report(const std::string& line) const;
  // To the report in report mode, else to the log.
  void finding(const std::string& line, bool reportMode) const;
  bool failed() const { return failed_; }

  // Closes the log and the report. A close that fails (a network file
  // system that could not write them back) prints BEL " Error %u closing
  // FBASEFIX.LOG" (or .RPT) and returns false: the caller ends with exit
  // code 1, since the log may not hold every change.
  [[nodiscard]] bool close();

 private:
  [[nodiscard]] bool openRunFile(const SystemRecord& system, const DateTime& started,
                                 const char* name, const char* kind, OwnedFile* file);
  [[nodiscard]] bool writeWhole(Handle handle, const char* name, const std::string& text) const;
  [[nodiscard]] static bool closeRunFile(OwnedFile* file, const char* name);

  // Closed by close() at the end of every run that opened them, by open()
  // itself when the opening failed.
  OwnedFile log_;
  OwnedFile report_;
  mutable bool failed_ = false;
};

// "FBASEFIX v9.00D2 - <kind> Generated on ..." in the record's date style.
std::string runFileHeader(const char* kind, char dateStyle, const DateTime& when);

}  // namespace brv
