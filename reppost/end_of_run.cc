#include "reppost/end_of_run.h"

#include "hostdata/user_record.h"
#include "lib/console.h"
#include "lib/file_access.h"
#include "lib/record_rewrite.h"
#include "platform/file_names.h"
#include "reppost/kept_packet.h"
#include "reppost/live_record.h"

namespace brv {

namespace {

// A record the disk took only part of gets its old bytes back, so that
// USER.DAT never holds a record half old, half new.
Result writeCallerRecord(RunState* run) {
  uint8_t bytes[UserRecord::kSize];
  encode(run->caller, bytes);
  return rewriteRecord(run->userFile, run->callerId * UserRecord::kSize, bytes,
                       UserRecord::kSize, {.waitReads = true});
}

// Counts go to the log only, never to the console.
void logCounts(const RunState& run) {
  writeRunLog(formatText("Private Messages Processed: %u\r\n"
                         " Public Messages Processed: %u\r\n",
                         static_cast<unsigned>(run.privateCount),
                         static_cast<unsigned>(run.publicCount)));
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
  if (!mergeLivePointers(run)) writeCallerRecord(run);
  pointers->finish();
}

int writeBackAndClean(RunState* run) {
  if (!writeLiveRecord(*run)) {
    Result result = writeCallerRecord(run);
    if (result != rc::ok) {
      printMessage("Error %u updating \"%s\"\r\n", result, run->userFilePath.c_str());
    }
  }
  closeFile(run->userFile);
  run->userFile = kNoFile;
  logCounts(*run);
  closeFile(run->packet);
  run->packet = kNoFile;
  deleteFile(run->packetPath(run->messageFile));
  run->messageFile.clear();
  // What was stored stays stored; the packet waits for its other messages.
  const bool keep = run->unstoredCount > 0;
  if (keep) {
    keepPacketAndLog(run);
  } else {
    deleteFile(run->packetPath(run->packetBbsId + ".rep"));
  }
  if (run->log != 0) {
    setRunLog(0);
    closeFile(run->log);
    run->log = 0;
    if (!keep) deleteFile(run->logPath);
  }
  return keep ? 1 : 0;
}

int exitRun(RunState* run, int code) {
  if (!run->messageFile.empty()) {
    if (run->packet != kNoFile) closeFile(run->packet);
    run->packet = kNoFile;
    deleteFile(run->packetPath(run->messageFile));
  }
  return code;
}

}  // namespace brv
