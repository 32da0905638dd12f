// The most messages one run takes from a packet. Each message stored in a
// base waits for a new second for its text file name, so a packet of
// thousands would hold the node for hours: a packet of more than
// BRV_REPPOST_MAX_MESSAGES (default 300; 0 for no limit) is kept
// unimported, for the sysop to import when he likes with the setting 0.
#pragma once

#include <cstdint>

#include "reppost/run_state.h"

namespace brv {

inline constexpr uint32_t kDefaultMaxMessages = 300;

// False, after "Error - BRV_REPPOST_MAX_MESSAGES is not a number of
// messages" on the console, when the setting is there but no decimal
// number.
bool maxMessagesSettingUsable();

// The messages of the packet's message file (headers, each followed by
// its text blocks, after the packet header); the file position is left as
// it was. A read that fails is reported as the packet loop reports it.
Result countPacketMessages(Handle packet, uint32_t* count);

// Before the first message is stored: a packet of more messages than the
// setting allows stops the run with "Packet holds %u messages, more than %u
// - kept, nothing stored", packet and log kept (exit code 1).
int checkMessageCount(const RunSetup& setup, OpenFiles* files, const RunCounts& counts);

}  // namespace brv
