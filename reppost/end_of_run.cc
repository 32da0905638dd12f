#include "reppost/end_of_run.h"

#include "hostdata/user_record.h"
#include "lib/console.h"
#include "lib/file_access.h"
#include "lib/record_rewrite.h"
#include "lib/shown_text.h"
#include "platform/file_names.h"
#include "reppost/kept_packet.h"
#include "reppost/live_record.h"

namespace brv {

namespace {

// A record the disk took only part of gets its old bytes back, so that
// USER.DAT never holds a record half old, half new.
Result writeCallerRecord(uint32_t callerId, OpenFiles* files) {
  uint8_t bytes[UserRecord::kSize];
  encode(files->caller, bytes);
  files->userFile.markWritten();
  return rewriteRecord(files->userFile.get(), callerId * UserRecord::kSize, bytes,
                       UserRecord::kSize, {.waitReads = true});
}

// The caller's new counts and pointers would be lost unseen: the failure
// is reported and the run ends with exit code 1.
void updateUserFile(uint32_t callerId, OpenFiles* files, RunCounts* counts) {
  Result result = writeCallerRecord(callerId, files);
  if (result == rc::ok) return;
  printMessage("Error %u updating \"%s\"\r\n", result.code(),
               shownText(files->userFilePath).c_str());
  counts->writeBackFailed = true;
}

// Counts go to the log only, never to the console.
void logCounts(const RunCounts& counts) {
  writeRunLog(formatText(
      "Private Messages Processed: %u\r\n"
      " Public Messages Processed: %u\r\n",
      static_cast<unsigned>(counts.privateCount), static_cast<unsigned>(counts.publicCount)));
}

}  // namespace

void printSummary(const RunCounts& counts, unsigned written) {
  printMessage("\r\n Summary: %u messages written\r\n", written);
  if (counts.duplicateCount > 0) {
    printMessage("          %u duplicate messages skipped\r\n",
                 static_cast<unsigned>(counts.duplicateCount));
  }
  if (counts.unstoredCount > 0) {
    printMessage("          %u messages could not be stored\r\n",
                 static_cast<unsigned>(counts.unstoredCount));
  }
}

void endOfRunUpdate(const RunSetup& setup, OpenFiles* files, RunCounts* counts,
                    PointerKeeper* pointers) {
  if (!pointerCaller(files->caller)) return;
  if (!mergeLivePointers(setup, *files, counts)) updateUserFile(setup.callerId, files, counts);
  pointers->finish();
}

int writeBackAndClean(const RunSetup& setup, OpenFiles* files, RunCounts* counts) {
  if (!writeLiveRecord(setup, files, counts)) updateUserFile(setup.callerId, files, counts);
  // A file system that writes on close (a network one) tells its errors here.
  Result closed = files->userFile.close();
  if (closed != rc::ok) {
    printMessage("Error %u updating \"%s\"\r\n", closed.code(),
                 shownText(files->userFilePath).c_str());
    counts->writeBackFailed = true;
  }
  logCounts(*counts);
  removeMessageFile(setup, files);
  int code = 0;
  // What was stored stays stored; the packet waits for its other messages.
  if (counts->unstoredCount > 0) {
    keepPacketAndLog(setup, *files,
                     formatText("%u messages could not be stored",
                                static_cast<unsigned>(counts->unstoredCount)));
    code = 1;
  } else {
    // a packet that cannot be deleted stays, unreported
    (void)deleteFile(setup.packetPath(setup.packetBbsId + ".rep"));
    if (counts->writeBackFailed) {
      keepLog(setup, *files,
              "every message is stored, but not all of the caller's data was written back");
      code = 1;
    }
  }
  bool logged = files->log.isOpen();
  closeRunLog(files);
  // a log left behind costs only space
  if (logged && code == 0) (void)deleteFile(files->logPath);
  return code;
}

void removeMessageFile(const RunSetup& setup, OpenFiles* files) {
  if (files->messageFile.empty()) return;
  files->packet = OwnedFile();  // only read
  // a leftover is deleted at the next run's start
  (void)deleteFile(setup.packetPath(files->messageFile));
  files->messageFile.clear();
}

// A log that does not close whole is said as one the disk took no more of
// (unless that was said already); like that, it changes no exit code.
void closeRunLog(OpenFiles* files) {
  if (!files->log.isOpen()) return;
  bool givenUp = runLog() != files->log.get();
  setRunLog(0);
  Result closed = files->log.close();
  if (closed != rc::ok && !givenUp) {
    printMessage("Error %u writing log file \"%s\"\r\n", closed.code(),
                 shownText(files->logPath).c_str());
  }
}

int exitRun(const RunSetup& setup, OpenFiles* files, int code) {
  removeMessageFile(setup, files);
  closeRunLog(files);
  closeSharedSegment(&files->live);
  return code;
}

}  // namespace brv
