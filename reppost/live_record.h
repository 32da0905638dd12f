// The host's live copy of an on-line user's record: the named shared
// segment "\sharemem\brvsuser.<node>", and the node's data segment
// "\sharemem\brvsdat.<node - 1>" that names the node's session directory.
#pragma once

#include <cstdint>

#include "hostdata/user_record.h"
#include "platform/segment.h"
#include "reppost/run_state.h"

namespace brv {

// Whether the live record in `segment` is the caller's: its user number
// byte (unsigned) is the caller ID modulo 256, and, when another ID of
// USER.DAT has the same byte (with 256 users and more), the names agree too.
bool liveRecordIsCaller(const SharedSegment& segment, uint32_t callerId, const OpenFiles& files);

// Right after the caller check: the live record of this node mapped for
// the run when it is there. One that is there but cannot be opened or
// mapped stops the run before any message, USER.DAT untouched: the caller
// may be on line, and his record would be written where the host's logoff
// writes over it. kGoOn, or the exit code.
int mapLiveSegment(const RunSetup& setup, OpenFiles* files, const RunCounts& counts);

// The caller's group-0 pointers merged into the live record of node 1 or 2
// where the caller is on line at this host. False when no node matched.
[[nodiscard]] bool mergeLivePointers(const RunSetup& setup, const OpenFiles& files,
                                     RunCounts* counts);

// The whole caller record into the live record of this node when the
// caller is on line here. False when not; a segment that is there but
// cannot be mapped is reported and marks the write-back failed.
[[nodiscard]] bool writeLiveRecord(const RunSetup& setup, OpenFiles* files, RunCounts* counts);

}  // namespace brv
