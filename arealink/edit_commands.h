// The commands of the edit screen, each acting on session.workRecord.
#pragma once

#include "arealink/session.h"

namespace brv {

// An answer beginning with a digit: the entry of one remote base.
Next setOneEntry(Session& session, const char* answer);
// F: every entry to one local base.
Next fillAll(Session& session);
// M: copy the entries of another stored record.
Next modelOnRecord(Session& session);
// C: rename the record (the stored copy at once).
Next changeSerialNumber(Session& session);
// R: every entry of one local base to another.
Next replaceBase(Session& session);
// Q: leave the record, offering to save what changed.
Next quitRecord(Session& session);

}  // namespace brv
