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
bool liveRecordIsCaller(const SharedSegment& segment, const RunState& run);

// The caller's group-0 pointers merged into the live record of node 1 or 2
// where the caller is on line at this host. False when no node matched.
[[nodiscard]] bool mergeLivePointers(RunState* run);

// The whole caller record into the live record of this node when the
// caller is on line here. False when not.
[[nodiscard]] bool writeLiveRecord(const RunState& run);

}  // namespace brv
