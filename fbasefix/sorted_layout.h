// The data file as the date sort leaves it, told from the records as read
// and the replay's plan without a second copy of them: position p takes the
// record first at origin[p], with p as its position byte when that record
// took part in an exchange.
#pragma once

#include <cstdint>
#include <vector>

#include "fbasefix/exchange_replay.h"
#include "fbasefix/record_image.h"
#include "fbasefix/sort_journal.h"

namespace brv {

class SortedLayout {
 public:
  SortedLayout(const std::vector<RecordImage>& images, const SortPlan& plan);

  uint32_t recordCount() const { return static_cast<uint32_t>(images_.size()); }
  const RecordImage& before(uint32_t p) const { return images_[p]; }
  RecordImage after(uint32_t p) const;
  // Asks the memory for the record `after(p)` copies, ahead of the copy.
  void prefetchAfter(uint32_t p) const { __builtin_prefetch(images_[plan_.origin[p]].data()); }
  // Positions whose bytes change: the journal's entries, in position order.
  bool changes(uint32_t p) const { return entryAt_[p] != kUnchanged; }
  uint32_t entryCount() const { return entries_; }
  uint32_t firstChange() const { return first_; }
  uint32_t lastChange() const { return last_; }
  // Entries whose body differs from the record that stood there.
  uint32_t placesChanged() const { return placesChanged_; }

  // The journal's entries section, written through `file`.
  void writeJournalEntries(JournalFile* file) const;
  // The whole journal in memory, for the full rewrite of journal_apply.h.
  SortJournal journal() const;

 private:
  static constexpr uint32_t kUnchanged = 0xFFFFFFFFu;
  // Entry p's source field (journal_entries.h).
  uint32_t field(uint32_t p) const;

  const std::vector<RecordImage>& images_;
  const SortPlan& plan_;
  std::vector<uint32_t> entryAt_;  // entry number of position p, or kUnchanged
  // 1 where p's new record carries p as a position byte it did not have:
  // kept so that the journal needs no second look at the records.
  std::vector<uint8_t> ownPositionByte_;
  uint32_t entries_ = 0, first_ = 0, last_ = 0, placesChanged_ = 0;
};

}  // namespace brv
