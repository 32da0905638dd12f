// The end of a run: the caller's pointers and record handed to the host
// (its live record when the caller is on line, else USER.DAT), the counts
// in the run log, and the clean-up.
#pragma once

#include "reppost/pointer_keeper.h"
#include "reppost/run_state.h"

namespace brv {

// " Summary: %u messages written", then the messages skipped as stored
// already and those that could not be stored, each when there are any.
void printSummary(const RunCounts& counts, unsigned written);

// When the packet is exhausted: a U caller's group-0 pointers to the live
// record of the node where he is on line, or his record to USER.DAT; then
// the pointer file packed back into its archive.
void endOfRunUpdate(const RunSetup& setup, OpenFiles* files, RunCounts* counts,
                    PointerKeeper* pointers);

// After the packet loop: the caller record written back, the counts
// logged, packet, message file and run log removed: exit code 0. A message
// that could not be stored keeps packet and log, a write-back that failed
// keeps the log (kept_packet.h): exit code 1.
int writeBackAndClean(const RunSetup& setup, OpenFiles* files, RunCounts* counts);

// The extracted message file closed and removed, when there is one.
void removeMessageFile(const RunSetup& setup, OpenFiles* files);
// The run log closed, when one is open; the file stays.
void closeRunLog(OpenFiles* files);

// Every exit: the message file is removed, whatever happened.
int exitRun(const RunSetup& setup, OpenFiles* files, int code);

}  // namespace brv
