// The console listings: ANCHOR.BRV's contents and the mapped serials (from
// the serial prompt), the local message bases (from the edit screen). Each
// gives false when the input ended while it waited for a key.
#pragma once

#include "arealink/session.h"

namespace brv {

bool showRemoteSystemList(Session& session);
bool showMappedSerials(Session& session);
bool showMessageBases();

}  // namespace brv
