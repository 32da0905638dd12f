// One run per caller at a time: two runs of one caller (a double start by
// the host, a caller on two nodes) share the caller's names in pkt_dir
// (ID<id>.TMP, ID<id>.DIR, the message file) and would remove each other's
// files. A run holds a byte-range lock on byte <id> of pkt_dir\REPPOST.LCK
// from before it touches pkt_dir to its end; the lock goes with the
// process, so a killed run's leftovers are removed by the next as ever.
#pragma once

#include "reppost/run_state.h"

namespace brv {

// Takes the caller's lock, waiting for it as the suite waits for a held
// file. Held by another run after that: "Another run is importing the
// packet of caller %u" on the console, exit code 1, nothing touched.
// kGoOn, or the exit code.
int lockCaller(const RunSetup& setup, OpenFiles* files);

}  // namespace brv
