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
[[nodiscard]] Result writeCallerRecord(RunState* run) {
  uint8_t bytes[UserRecord::kSize];
  encode(run->caller, bytes);
  return rewriteRecord(run->userFile, run->callerId * UserRecord::kSize, bytes, UserRecord::kSize,
                       {.waitReads = true});
}

// The caller's new counts and pointers would be lost unseen: the failure
// is reported and the run ends with exit code 1.
void updateUserFile(RunState* run) {
  Result result = writeCallerRecord(run);
  if (result == rc::ok) return;
  printMessage("Error %u updating \"%s\"\r\n", result, shownText(run->userFilePath).c_str());
  run->writeBackFailed = true;
}

// Counts go to the log only, never to the console.
void logCounts(const RunState& run) {
  writeRunLog(
      formatText("Private Messages Processed: %u\r\n"
                 " Public Messages Processed: %u\r\n",
                 static_cast<unsigned>(run.privateCount), static_cast<unsigned>(run.publicCount)));
}

}  // namespace

void printSummary(const RunState& run, unsigned written) {
  printMessage("\r\n Summary: %u messages written\r\n", written);
  if (run.duplicateCount > 0) {
    printMessage("          %u duplicate messages skipped\r\n",
                 static_cast<unsigned>(run.duplicateCount));
  }
  if (run.unstoredCount > 0) {
    printMessage("          %u messages could not be stored\r\n",
                 static_cast<unsigned>(run.unstoredCount));
  }
}

void endOfRunUpdate(RunState* run, PointerKeeper* pointers) {
  if (!run->processingStarted || !run->pointerCaller()) return;
  if (!mergeLivePointers(run)) updateUserFile(run);
  pointers->finish();
}

int writeBackAndClean(RunState* run) {
  if (!writeLiveRecord(run)) updateUserFile(run);
  // A file system that writes on close (a network one) tells its errors here.
  Result closed = closeFile(run->userFile);
  run->userFile = kNoFile;
  if (closed != rc::ok) {
    printMessage("Error %u updating \"%s\"\r\n", closed, shownText(run->userFilePath).c_str());
    run->writeBackFailed = true;
  }
  logCounts(*run);
  removeMessageFile(run);
  int code = 0;
  // What was stored stays stored; the packet waits for its other messages.
  if (run->unstoredCount > 0) {
    keepPacketAndLog(run, formatText("%u messages could not be stored",
                                     static_cast<unsigned>(run->unstoredCount)));
    code = 1;
  } else {
    // a packet that cannot be deleted stays, unreported
    (void)deleteFile(run->packetPath(run->packetBbsId + ".rep"));
    if (run->writeBackFailed) {
      keepLog(run, "every message is stored, but not all of the caller's data was written back");
      code = 1;
    }
  }
  bool logged = run->log != 0;
  closeRunLog(run);
  // a log left behind costs only space
  if (logged && code == 0) (void)deleteFile(run->logPath);
  return code;
}

void removeMessageFile(RunState* run) {
  if (run->messageFile.empty()) return;
  if (run->packet != kNoFile) (void)closeFile(run->packet);  // the packet was only read
  run->packet = kNoFile;
  // a leftover is deleted at the next run's start
  (void)deleteFile(run->packetPath(run->messageFile));
  run->messageFile.clear();
}

void closeRunLog(RunState* run) {
  if (run->log == 0) return;
  setRunLog(0);
  (void)closeFile(run->log);  // the log is written as far as the disk took it
  run->log = 0;
}

int exitRun(RunState* run, int code) {
  removeMessageFile(run);
  closeSharedSegment(&run->live);
  return code;
}

}  // namespace brv
