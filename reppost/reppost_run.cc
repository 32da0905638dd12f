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

// With the arguments taken, the last steps that change the setup; the
// run's files open here.
int prepare(RunSetup* setup, OpenFiles* files, const RunCounts& counts) {
  int code = loadSystemRecord(setup);
  if (code != kGoOn) return code;
  if ((code = lockCaller(*setup, files)) != kGoOn) return code;
  openRunLog(*setup, files);
  if ((code = checkVersion(*setup)) != kGoOn) return code;
  if ((code = enterPacketDirectory(*setup)) != kGoOn) return code;
  if ((code = takeSystemBbsId(setup)) != kGoOn) return code;
  if (setup->override.convertQwk) convertQwkPacket(*setup);
  if ((code = extractMessageFile(setup, files, counts)) != kGoOn) return code;
  if ((code = checkCaller(*setup, files)) != kGoOn) return code;
  if ((code = mapLiveSegment(*setup, files, counts)) != kGoOn) return code;
  return checkMessageCount(*setup, files, counts);
}

// From the packet loop on, the setup is only read.
int importPacket(const RunSetup& setup, OpenFiles* files, RunCounts* counts) {
  // A fatal stop in the loop keeps the packet: its other messages wait.
  int code = processPacket(setup, files, counts);
  if (code != kGoOn) return exitRun(setup, files, keepUnfinished(setup, files, *counts));
  return exitRun(setup, files, writeBackAndClean(setup, files, counts));
}

}  // namespace

int runReppost(int argc, char** argv) {
  ensureStandardHandles();
  (void)setMaxFileHandles(kFileHandles);  // the run goes on with the handles it has
  RunSetup setup;
  OpenFiles files;
  RunCounts counts;
  printBanner();
  int code = takeArguments(argc, argv, &setup);
  if (code != kGoOn) return code;
  if (!scrambleKeySettingUsable() || !maxMessagesSettingUsable()) return 1;
  code = prepare(&setup, &files, counts);
  if (code != kGoOn) return exitRun(setup, &files, code);
  return importPacket(setup, &files, &counts);
}

}  // namespace brv
