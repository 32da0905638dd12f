// Appends one fixed-size record to a data file that the host and other
// nodes append to at the same moment, under a byte-range lock on exactly the
// record's bytes.
#pragma once

#include <cstdint>

#include "platform/files.h"

namespace brv {

struct RecordKind {
  uint32_t length;
  const char* name;  // shown in the failure message
};
inline constexpr RecordKind kMsgRecord{287, "MSG"};
inline constexpr RecordKind kFileRecord{180, "FILE"};

// Where the last append through one handle left the end of the file, kept
// by a caller that appends many records in a row (LISTLOAD). While nobody
// else appends, the next record's slot is taken from it and the size is read
// only under the lock; once another writer shows up, the end is read before
// the lock again, until the file is again found where this one left it.
struct EndGuess {
  uint32_t slot = 0;     // the slot after the last record appended
  bool known = false;    // a record has been appended through the handle
  bool trusted = false;  // nobody else appended between the last two
};

struct AppendOptions {
  // Set by the caller for an append whose file position is already at the
  // end of a data file that other writers may be extending. With it a held
  // end of file moves the record to the next free slot at once, and an end
  // whose next three slots are held too is searched again from the new end
  // for about 4 seconds; without it the end is retried for about 4 seconds
  // first.
  bool appendMode = false;
  // Ends the failure message with CR LF (LISTLOAD); REPPOST's has none.
  bool messageLineEnd = false;
  // Mirrors the failure message into the run log (REPPOST).
  bool toRunLog = false;
  // Kept by the caller for its handle (a new one for another file).
  EndGuess* guess = nullptr;
};

// Appends `record` (kind.length bytes; byte 0 is the position byte, filled
// in here from the slot the record lands in) at the end of the file. Never
// writes where another record stands and never shrinks the file below
// another's record; a record the disk takes only part of is taken back
// (`*written` 0 with the write's result), never left torn. When no
// slot can be had prints "Error - unable to add record %u to %s database!"
// and returns 33 with `*written` 0. Handle 0 returns 255. The record is
// written at its slot; the file position is not moved.
Result appendRecord(Handle handle, uint8_t* record, RecordKind kind, uint32_t* written,
                    AppendOptions options = {});

}  // namespace brv
