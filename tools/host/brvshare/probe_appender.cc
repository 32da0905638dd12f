/*
 * Runs the appending loop of one process and carries its result to the parent as text. Each record
 * is tagged with run, process and a sequence number, so the check can later tell which ones are
 * missing. reportLine and parseReport are a pair: a change to the order of the numbers in one
 * needs the same change in the other.
 */
#include "tools/host/brvshare/probe_appender.h"

#include <cstdio>

#include "lib/record_append.h"
#include "tools/host/brvshare/probe_record.h"

namespace brv::share {

AppenderResult appendUntil(const std::string& probeFile, const std::string& run, uint16_t job,
                           std::chrono::steady_clock::time_point until) {
  AppenderResult result;
  result.counts.job = job;
  Handle handle = kNoFile;
  result.error = openFile(probeFile, sharedCreate, &handle);
  if (result.error != rc::ok) return result;
  // The way LISTLOAD appends: every record with appendMode, the end of the
  // file being the goal of every other appender too.
  const AppendOptions options{.appendMode = true, .messageLineEnd = true};
  uint8_t record[kProbeRecordSize];
  while (std::chrono::steady_clock::now() < until) {
    // The sequence number is the count of records appended so far, so it moves on only after a
    // success. After 40 appends the file should hold 0 to 39 with no gap, and the count alone
    // tells the check what to expect.
    encodeProbeRecord({run, job, result.counts.appended}, record);
    uint32_t written = 0;
    Result appended = appendRecord(handle, record, kFileRecord, &written, options);
    if (appended == rc::ok && written == kProbeRecordSize) {
      ++result.counts.appended;
    } else if (appended == rc::lockViolation) {
      ++result.counts.refused;  // nothing written; the same record goes again
    } else {
      // A short write that reports success also lands here and is passed on as a full disk.
      result.error = appended != rc::ok ? appended : Result{rc::diskFull};
      break;
    }
  }
  Result closed = closeFile(handle);
  // An error from the loop came first and is kept; the close error counts only when there was
  // none.
  if (result.error == rc::ok) result.error = closed;
  return result;
}

std::string reportLine(const AppenderResult& result) {
  return std::to_string(result.counts.appended) + " " + std::to_string(result.counts.refused) +
         " " + std::to_string(result.error.code()) + "\n";
}

// The line "1200 3 0" means 1200 appended, 3 refused and no error. The process number is not in
// the line, so the caller supplies it. With fewer than three numbers *result stays as it was.
bool parseReport(const std::string& line, uint16_t job, AppenderResult* result) {
  unsigned appended = 0, refused = 0, error = 0;
  if (std::sscanf(line.c_str(), "%u %u %u", &appended, &refused, &error) != 3) return false;
  result->counts = {job, appended, refused};
  result->error = static_cast<Result>(error);
  return true;
}

}  // namespace brv::share
