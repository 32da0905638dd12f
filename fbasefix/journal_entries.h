// The entries section of the sort journal, as a sort writes it now
// (layout in sort_journal.h, "FBSORTJ2"): an entry whose new record is the
// old record of another entry names that entry instead of holding a second
// image, so the journal is about half the size of the records it moves.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "fbasefix/sort_journal.h"

namespace brv {

std::vector<uint8_t> encodeJournalEntries(const SortJournal& journal);

// The entries section at the start of `in`: its size, with `journal`'s
// record count, entries and sources filled; 0 when it is not this form or
// not whole.
size_t decodeJournalEntries(const uint8_t* in, size_t available, SortJournal* journal);

}  // namespace brv
