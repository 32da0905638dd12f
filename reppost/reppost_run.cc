/*
 * Drives one import: arguments, preparation, the packet, then write-back and cleanup. A step that
 * answers anything but kGoOn ends the sequence with that code. Once prepare has been called, each
 * way out passes through exitRun, while earlier refusals return directly.
 */
#include "reppost/reppost_run.h"

#include "hostdata/scramble_key.h"
#include "platform/std_handles.h"
#include "reppost/caller_check.h"
#include "reppost/end_of_run.h"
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
  // Needs the record's pkt_dir for its path, so it follows the load. It answers no code: a log
  // that cannot be opened does not stop the run.
  openRunLog(run);
  if ((code = checkVersion(*run)) != kGoOn) return code;
  if ((code = enterPacketDirectory(run)) != kGoOn) return code;
  if ((code = takeSystemBbsId(run)) != kGoOn) return code;
  if (run->override.convertQwk) convertQwkPacket(run);
  if ((code = extractMessageFile(run)) != kGoOn) return code;
  return checkCaller(run);
}

}  // namespace

int runReppost(int argc, char** argv) {
  ensureStandardHandles();
  (void)setMaxFileHandles(kFileHandles);  // the run goes on with the handles it has
  RunState run;
  printBanner();
  int code = takeArguments(argc, argv, &run);
  if (code != kGoOn) return code;
  if (!scrambleKeySettingUsable()) return 1;
  code = prepare(&run);
  if (code != kGoOn) return exitRun(&run, code);
  // Still false whenever prepare ends the run, which tells those exits from later ones.
  run.processingStarted = true;
  code = processPacket(&run);
  if (code != kGoOn) return exitRun(&run, code);
  return exitRun(&run, writeBackAndClean(&run));
}

}  // namespace brv
