#include "fbasefix/sorted_layout.h"

#include <cstring>

#include "fbasefix/journal_entries.h"

namespace brv {
namespace {

// The records are read out of order, at the plan's origins: asking for the
// record some steps ahead keeps the memory busy while this one is compared.
constexpr uint32_t kLookAhead = 8;

void prefetchOrigin(const std::vector<RecordImage>& images, const SortPlan& plan, uint32_t p) {
  if (p + kLookAhead < plan.origin.size())
    __builtin_prefetch(images[plan.origin[p + kLookAhead]].data());
}

}  // namespace

SortedLayout::SortedLayout(const std::vector<RecordImage>& images, const SortPlan& plan)
    : images_(images),
      plan_(plan),
      entryAt_(images.size(), kUnchanged),
      ownPositionByte_(images.size(), 0) {
  for (uint32_t p = 0; p < images.size(); ++p) {
    prefetchOrigin(images, plan, p);
    const RecordImage& from = images[plan.origin[p]];
    const uint8_t positionByte = plan.moved[plan.origin[p]] ? static_cast<uint8_t>(p) : from[0];
    bool sameBody = std::memcmp(from.data() + 1, images[p].data() + 1, kRecordSize - 1) == 0;
    if (sameBody && positionByte == images[p][0]) continue;
    if (entries_ == 0) first_ = p;
    last_ = p;
    entryAt_[p] = entries_++;
    ownPositionByte_[p] = positionByte != from[0];
    placesChanged_ += !sameBody;
  }
}

RecordImage SortedLayout::after(uint32_t p) const {
  uint32_t from = plan_.origin[p];
  RecordImage image = images_[from];
  if (plan_.moved[from]) image[0] = static_cast<uint8_t>(p);
  return image;
}

// The new record of p is the old record of the entry at its origin, when
// that position is an entry; its body is the same by construction.
uint32_t SortedLayout::field(uint32_t p) const {
  uint32_t source = entryAt_[plan_.origin[p]];
  if (source == kUnchanged) return kNoSourceEntry;
  return ownPositionByte_[p] ? source | kPositionByteSource : source;
}

void SortedLayout::writeJournalEntries(JournalFile* file) const {
  uint32_t explicitAfters = 0;
  for (uint32_t p = first_; entries_ != 0 && p <= last_; ++p) {
    if (changes(p) && field(p) == kNoSourceEntry) ++explicitAfters;
  }
  JournalEntriesEncoder encoder(
      recordCount(), entries_, explicitAfters,
      [file](const uint8_t* bytes, size_t size) { file->append(bytes, size); });
  for (uint32_t p = first_; entries_ != 0 && p <= last_; ++p) {
    if (changes(p)) encoder.entry(p, field(p), images_[p]);
  }
  for (uint32_t p = first_; entries_ != 0 && p <= last_; ++p) {
    if (changes(p) && field(p) == kNoSourceEntry) encoder.explicitAfter(after(p));
  }
  encoder.finish();
}

SortJournal SortedLayout::journal() const {
  SortJournal journal;
  journal.recordCount = recordCount();
  journal.entries.reserve(entries_);
  journal.sources.reserve(entries_);
  for (uint32_t p = first_; entries_ != 0 && p <= last_; ++p) {
    if (!changes(p)) continue;
    JournalEntry entry;
    entry.position = p;
    entry.before = images_[p];
    entry.after = after(p);
    journal.entries.push_back(entry);
    journal.sources.push_back(entryAt_[plan_.origin[p]]);
  }
  return journal;
}

}  // namespace brv
