#include "arealink/report.h"

#include "arealink/answers.h"
#include "arealink/message_bases.h"
#include "arealink/record_text.h"
#include "lib/console.h"
#include "lib/file_access.h"
#include "lib/shown_text.h"
#include "platform/owned_file.h"

namespace brv {

namespace {

// The first write the target does not take ends the report (printReport
// tells the code); nothing more is sent after it.
Result reportError = rc::ok;

void put(Handle target, const std::string& text) {
  if (reportError != rc::ok) return;
  uint32_t done = 0;
  Result result = writeFile(target, text.data(), static_cast<uint32_t>(text.size()), &done);
  if (result == rc::ok && done != text.size()) result = rc::diskFull;
  reportError = result;
}

void showTargetError(const char* format, Result result, const char* name) {
  colour(kLightRed);
  writeLine(formatText(format, result, name));
  pause();  // the menu's banner clears the screen at once
}

void putRows(Handle target, const RemoteMailMap& record, uint32_t first) {
  for (uint32_t row = first; row < first + kRowsPerScreen; ++row)
    put(target, mappingRow(record, row) + "\r\n");
}

// The target is opened without cutting it, so that nothing is lost when
// there is nothing to print; a regular file with contents is then emptied
// before the report replaces it. Devices (size 0) are written as they are.
Result emptyTarget(Handle target) {
  if (openFileSize(target) == 0) return rc::ok;
  Result result = setFileSize(target, 0);
  if (result == rc::ok) (void)seekFile(target, 0, 0);  // seeking an open file cannot fail
  return result;
}

}  // namespace

void writeRecordBlock(Handle target, const RemoteMailMap& record, const std::string& description) {
  put(target, recordHeader(record.serialNumber, description) + "\r\n\r\n");
  putRows(target, record, 0);
  put(target, "\r\n\r\n");
  putRows(target, record, kSecondScreen);
  put(target, "\r\n\r\n" + std::string(41, '-') + "\r\n\r\n");
}

void writeReportEnd(Handle target) {
  std::string list;
  Result error = rc::ok;
  BaseListing outcome = messageBaseNames(
      [&](uint32_t base, const std::string& name) {
        list += formatText("MsgBase %lu: \"%s\"\r\n", static_cast<unsigned long>(base),
                           shownText(name).c_str());
        return true;
      },
      &error);
  if (outcome == BaseListing::listed) put(target, "\r\n* * *  MsgBase List * * *\r\n\r\n" + list);
  put(target, "\r\n* * * END OF REPORT * * *\r\n");
}

bool printReport(Session& session) {
  writeText("Print to what device/filename => ");
  char name[kTargetAnswer + 1];
  if (!readTyped(name, kTargetAnswer)) return false;
  OwnedFile target;
  Result result = target.open(name, sharedCreate);
  if (result == rc::ok && session.map.recordCount() > 0) result = emptyTarget(target.get());
  if (result != rc::ok) {
    target = OwnedFile();  // the earlier error is the one reported
    showTargetError("Error %u opening \"%s\"", result, shownText(name).c_str());
    return true;
  }
  if (session.map.recordCount() == 0) {
    writeLine("Nothing to print!");
    pause();
  } else {
    reportError = rc::ok;
    target.markWritten();
    session.map.readRecordsInOrder([&](const RemoteMailMap& record) {
      writeRecordBlock(target.get(), record, session.remotes.description(record.serialNumber));
      return reportError == rc::ok;
    });
    writeReportEnd(target.get());
  }
  // the report stands as far as the disk took it; a write's error may
  // surface only at the close
  bool written = target.written();
  Result closed = target.close();
  if (written && reportError == rc::ok) reportError = closed;
  if (reportError != rc::ok)
    showTargetError("Error %u writing \"%s\"", reportError, shownText(name).c_str());
  reportError = rc::ok;
  return true;
}

}  // namespace brv
