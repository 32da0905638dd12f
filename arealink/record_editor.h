// The edit screen of one RemoteMailMap record: opening it (stored, or new
// with a default base), showing half of its 256 mappings, and running the
// commands until the record is left.
#pragma once

#include <cstdint>

#include "arealink/session.h"

namespace brv {

// Opens the record of `serial` and edits it. `leave` when the operator
// went back to the main menu, `inputEnded` when the input ran out.
Next editRecord(Session& session, uint32_t serial);

// Shows the edit screen (header, 16 rows, the command prompt).
void drawEditScreen(Session& session);

}  // namespace brv
