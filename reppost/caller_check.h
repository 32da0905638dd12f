// The caller's record in USER.DAT: it must be the caller's own, and an
// ordinary account may not name another packet.
#pragma once

#include "reppost/run_state.h"

namespace brv {

// Opens USER.DAT (kept open for the run), reads the caller's record and
// checks it; kGoOn or the exit code.
int checkCaller(const RunSetup& setup, OpenFiles* files);

// Whether the record read for `callerId` belongs to that caller: the ID
// lies inside USER.DAT, the record was read whole and its user number byte
// (unsigned) is the ID modulo 256.
bool ownsRecord(uint32_t callerId, uint32_t userCount, uint32_t bytesRead,
                const UserRecord& record);

}  // namespace brv
