#include "reppost/end_of_run.h"

#include "hostdata/user_record.h"
#include "lib/console.h"
#include "reppost/live_record.h"

namespace brv {

namespace {

Result writeCallerRecord(RunState* run) {
  uint8_t bytes[UserRecord::kSize];
  encode(run->caller, bytes);
  Result result = seekFile(run->userFile,
                           static_cast<int32_t>(run->callerId * UserRecord::kSize), 0);
  uint32_t done = 0;
  if (result == rc::ok) result = writeFile(run->userFile, bytes, UserRecord::kSize, &done);
  if (result == rc::ok && done != UserRecord::kSize) result = rc::diskFull;
  return result;
}

// Counts go to the log only, never to the console.
void logCounts(const RunState& run) {
  if (run.log == 0) return;
  std::string text = formatText("Private Messages Processed: %u\r\n"
                                " Public Messages Processed: %u\r\n",
                                static_cast<unsigned>(run.privateCount),
                                static_cast<unsigned>(run.publicCount));
  uint32_t done = 0;
  writeFile(run.log, text.data(), static_cast<uint32_t>(text.size()), &done);
}

}  // namespace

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
  deleteFile(run->packetPath(run->packetBbsId + ".rep"));
  if (run->log != 0) {
    setRunLog(0);
    closeFile(run->log);
    run->log = 0;
    deleteFile(run->logPath);
  }
  return 0;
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
