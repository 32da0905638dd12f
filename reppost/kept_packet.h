// A packet some of whose messages could not be stored is kept, with its
// run log, under names bound to the caller that neither his next upload
// (<bbsid>.rep) nor his next run (ID<id>.TMP) replaces or deletes:
// ID<id>.REP and ID<id>.LOG in pkt_dir, then ID<id>_2.REP and ID<id>_2.LOG
// and so on when those are taken.
#pragma once

#include <string>

#include "reppost/run_state.h"

namespace brv {

// The kept names of try `number` (1 first): "ID<id>" or "ID<id>_<number>",
// then `ending`.
std::string keptName(uint32_t callerId, unsigned number, const char* ending);

// Renames the packet (and the open run log, which stays open) to the first
// free pair of kept names and says so on the console and in the log.
void keepPacketAndLog(RunState* run);

}  // namespace brv
