// The run's start: the node's system record, the run log, the version
// test and the move into the packet directory.
#pragma once

#include "reppost/run_state.h"

namespace brv {

// Each answers kGoOn or the exit code after printing why.
int loadSystemRecord(RunState* run);
void openRunLog(RunState* run);
int checkVersion(const RunState& run);
int enterPacketDirectory(RunState* run);
// The system's BBS ID, refused unless it is a plain name.
int takeSystemBbsId(RunState* run);

// The run log's path: pkt_dir joined with "ID<caller>.TMP".
std::string runLogPath(const RunState& run);

}  // namespace brv
