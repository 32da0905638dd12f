// Bringing the reply packet's message file out of its archive: the
// optional QWK conversion, the extraction under the system's BBS ID and
// then the override, and the check of the message file.
#pragma once

#include "reppost/run_state.h"

namespace brv {

// Turns <override>.QWK into <override>.REP. The .QWK is removed only once
// the .REP packed gives its message file back whole; a failed step is
// reported and the .QWK kept.
void convertQwkPacket(const RunSetup& setup);

// Extracts, renames and opens the message file; kGoOn or the exit code.
int extractMessageFile(RunSetup* setup, OpenFiles* files, const RunCounts& counts);

}  // namespace brv
