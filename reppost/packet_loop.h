// The message loop over a reply packet's message file: the BBS ID check,
// then each header through the import rules and each message's text to
// the writer, or past it.
#pragma once

#include "reppost/run_state.h"

namespace brv {

// Runs to the end of the packet; kGoOn, or exit code 1 after a fatal error
// (QWK.MAP, BBS ID mismatch, packet read error).
int processPacket(const RunSetup& setup, OpenFiles* files, RunCounts* counts);

// Whether the packet header's BBS ID (blanks removed, any case) is the
// system's: its QWK BBS ID, else the serial-derived form.
bool packetIdMatches(const uint8_t* header, const SystemRecord& system);

}  // namespace brv
