// The cycles in which the sort journal's records move: entry k takes the
// record of entry source[k]. Each cycle is finished or taken back as a
// whole, so that every record ends up in exactly one place.
#pragma once

#include <cstddef>
#include <vector>

#include "fbasefix/sort_journal.h"

namespace brv {

struct JournalCycles {
  std::vector<size_t> source;  // entry whose `before` is entry k's `after`
  std::vector<size_t> dest;    // entry whose source is k
  std::vector<size_t> cycle;   // cycle number of entry k
  size_t count = 0;
  // False when some `after` matches no `before`: the journal is no plain
  // rearrangement, and all entries count as one cycle, each its own source.
  bool rearranged = true;
};

JournalCycles cyclesOf(const SortJournal& journal);

}  // namespace brv
