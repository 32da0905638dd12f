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
  // unchecked: a failed write goes unreported here
  if (!mergeLivePointers(run)) (void)writeCallerRecord(run);
  pointers->finish();
}

int writeBackAndClean(RunState* run) {
  if (!writeLiveRecord(*run)) {
    Result result = writeCallerRecord(run);
    if (result != rc::ok) {
      printMessage("Error %u updating \"%s\"\r\n", result, shownText(run->userFilePath).c_str());
    }
  }
  (void)closeFile(run->userFile);  // the record's write was checked
  run->userFile = kNoFile;
  logCounts(*run);
  (void)closeFile(run->packet);  // the packet was only read
  run->packet = kNoFile;
  // a leftover is deleted at the next run's start
  (void)deleteFile(run->packetPath(run->messageFile));
  run->messageFile.clear();
  // What was stored stays stored; the packet waits for its other messages.
  const bool keep = run->unstoredCount > 0;
  if (keep) {
    keepPacketAndLog(run);
  } else {
    // a packet that cannot be deleted stays, unreported
    (void)deleteFile(run->packetPath(run->packetBbsId + ".rep"));
  }
  if (run->log != 0) {
    setRunLog(0);
    (void)closeFile(run->log);  // the log is written as far as the disk took it
    run->log = 0;
    if (!keep) (void)deleteFile(run->logPath);  // a log left behind costs only space
  }
  return keep ? 1 : 0;
}

int exitRun(RunState* run, int code) {
  if (!run->messageFile.empty()) {
    if (run->packet != kNoFile) (void)closeFile(run->packet);  // the packet was only read
    run->packet = kNoFile;
    // a leftover is deleted at the next run's start
    (void)deleteFile(run->packetPath(run->messageFile));
  }
  return code;
}

}  // namespace brv
