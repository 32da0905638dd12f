#include "reppost/reppost_run.h"

#include "hostdata/scramble_key.h"
#include "platform/std_handles.h"
#include "reppost/caller_check.h"
#include "reppost/caller_lock.h"
#include "reppost/end_of_run.h"
#include "reppost/kept_packet.h"
#include "reppost/live_record.h"
#include "reppost/message_count.h"
#include "reppost/packet_extraction.h"
#include "reppost/packet_loop.h"
#include "reppost/reppost_arguments.h"
#include "reppost/startup.h"

namespace brv {

namespace {

constexpr uint32_t kFileHandles = 20;

int prepare(RunState* run) {
  int code = loadSystemRecord(run);
  if (code != kGoOn) return code;
  if ((code = lockCaller(run)) != kGoOn) return code;
  openRunLog(run);
  if ((code = checkVersion(*run)) != kGoOn) return code;
  if ((code = enterPacketDirectory(run)) != kGoOn) return code;
  if ((code = takeSystemBbsId(run)) != kGoOn) return code;
  if (run->override.convertQwk) convertQwkPacket(run);
  if ((code = extractMessageFile(run)) != kGoOn) return code;
  if ((code = checkCaller(run)) != kGoOn) return code;
  if ((code = mapLiveSegment(run)) != kGoOn) return code;
  return checkMessageCount(run);
}

}  // namespace

int runReppost(int argc, char** argv) {
  ensureStandardHandles();
  (void)setMaxFileHandles(kFileHandles);  // the run goes on with the handles it has
  RunState run;
  printBanner();
  int code = takeArguments(argc, argv, &run);
  if (code != kGoOn) return code;
  if (!scrambleKeySettingUsable() || !maxMessagesSettingUsable()) return 1;
  code = prepare(&run);
  if (code != kGoOn) return exitRun(&run, code);
  run.processingStarted = true;
  // A fatal stop in the loop keeps the packet: its other messages wait.
  code = processPacket(&run);
  if (code != kGoOn) return exitRun(&run, keepUnfinished(&run));
  return exitRun(&run, writeBackAndClean(&run));
}

}  // namespace brv
