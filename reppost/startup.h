// The run's start: the node's system record, the run log, the version
// test and the move into the packet directory.
#pragma once

#include "reppost/run_state.h"

namespace brv {

// Each answers kGoOn or the exit code after printing why.
int loadSystemRecord(RunSetup* setup);
void openRunLog(const RunSetup& setup, OpenFiles* files);
int checkVersion(const RunSetup& setup);
int enterPacketDirectory(const RunSetup& setup);
// The system's BBS ID, refused unless it is a plain name.
int takeSystemBbsId(RunSetup* setup);

// The run log's path: pkt_dir joined with "ID<caller>.TMP".
std::string runLogPath(const RunSetup& setup);

}  // namespace brv
