// What a position of the sort journal holds on disk, measured against the
// entry's images and the writes this program made there.
#pragma once

#include <cstdint>

#include "fbasefix/sort_journal.h"

namespace brv {

// A record the host rewrote keeps its file name: naming the file of `after`
// alone it is an edit of the record the sort moved there, naming that of
// `before` alone an edit of the record that has not moved yet. `ours` is an
// edit this program carried to the record's new place (listed in the
// journal's writes), not the host's. Anything else is another record.
enum class Holds { before, after, editedBefore, editedAfter, ours, other };

// True when `onDisk` is a write of `image` over `old` cut off inside the
// record: a prefix of `image` on the rest of `old`, neither whole.
bool cutShort(const uint8_t* onDisk, const RecordImage& old, const RecordImage& image);

// Whether a write of this program may stand cut off inside a record: only
// after a run that was killed. A running sort's own writes are whole.
enum class CutWrites { impossible, possible };

// `ours` is the image this program wrote at the entry's position, or null.
// Where writes may be cut, a write between `before` and `after` cut off
// inside the record counts as the image it was writing, so that it is
// completed. Else such bytes are a host's edit: records that share their
// last bytes make an edit look like a cut.
Holds imageHeld(const uint8_t* onDisk, const JournalEntry& entry, const RecordImage* ours,
                CutWrites cuts);

// True when writing `image` over `old` at the entry's position is a write the
// entries describe (a cut in it is recognised without the writes section).
bool describedByEntry(const JournalEntry& entry, const uint8_t* old, const uint8_t* image);

}  // namespace brv
