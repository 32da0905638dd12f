// What a run that ends in error leaves for the sysop, under names bound to
// the caller that neither his next upload (<bbsid>.rep) nor his next run
// (ID<id>.TMP) replaces or deletes: the packet as ID<id>.REP and the run
// log as ID<id>.LOG in pkt_dir, then ID<id>_2.REP and ID<id>_2.LOG and so
// on when those are taken. Nothing is ever renamed over another file.
//
//   a message not stored                 packet and log kept   exit 1
//   the run stopped before the end       packet and log kept   exit 1
//   every message stored, a write-back   packet removed,       exit 1
//     of the caller's data failed          log kept
//   another run of the caller working    nothing touched       exit 1
#pragma once

#include <string>

#include "reppost/run_state.h"

namespace brv {

// The kept names of try `number` (1 first): "ID<id>" or "ID<id>_<number>",
// then `ending`.
std::string keptName(uint32_t callerId, unsigned number, const char* ending);

// Renames the packet (and the open run log, which stays open) to the first
// free pair of kept names and says so, with `why` ("3 messages could not
// be stored"), on the console and in the log.
void keepPacketAndLog(const RunSetup& setup, const OpenFiles& files, const std::string& why);

// Renames the open run log (it stays open) to the first kept name whose
// pair is free, and says why on the console and in the log.
void keepLog(const RunSetup& setup, const OpenFiles& files, const std::string& why);

// The end of a run that stopped before the end of its packet (nothing
// stored yet, or a fatal error in the middle): the message file removed,
// packet and log kept, the log closed. Exit code 1.
int keepUnfinished(const RunSetup& setup, OpenFiles* files, const RunCounts& counts);

}  // namespace brv
