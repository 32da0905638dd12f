#include "fbasefix/sorted_layout.h"

#include <cstring>

#include "fbasefix/journal_entries.h"

namespace brv {

SortedLayout::SortedLayout(const std::vector<RecordImage>& images, const SortPlan& plan)
    : images_(images), plan_(plan), entryAt_(images.size(), kUnchanged) {
  for (uint32_t p = 0; p < images.size(); ++p) {
    if (after(p) == images[p]) continue;
    if (entries_ == 0) first_ = p;
    last_ = p;
    entryAt_[p] = entries_++;
    const RecordImage& from = images[plan.origin[p]];
    placesChanged_ += std::memcmp(from.data() + 1, images[p].data() + 1, kRecordSize - 1) != 0;
  }
}

RecordImage SortedLayout::after(uint32_t p) const {
  uint32_t from = plan_.origin[p];
  RecordImage image = images_[from];
  if (plan_.moved[from]) image[0] = static_cast<uint8_t>(p);
  return image;
}

uint32_t SortedLayout::field(uint32_t p, const RecordImage& after) const {
  uint32_t from = plan_.origin[p];
  uint32_t source = entryAt_[from];
  return source == kUnchanged ? kNoSourceEntry : sourceField(p, after, source, images_[from]);
}

void SortedLayout::writeJournalEntries(JournalFile* file) const {
  uint32_t explicitAfters = 0;
  for (uint32_t p = first_; entries_ != 0 && p <= last_; ++p) {
    if (changes(p) && field(p, after(p)) == kNoSourceEntry) ++explicitAfters;
  }
  JournalEntriesEncoder encoder(
      recordCount(), entries_, explicitAfters,
      [file](const uint8_t* bytes, size_t size) { file->append(bytes, size); });
  for (uint32_t p = first_; entries_ != 0 && p <= last_; ++p) {
    if (changes(p)) encoder.entry(p, field(p, after(p)), images_[p]);
  }
  for (uint32_t p = first_; entries_ != 0 && p <= last_; ++p) {
    if (!changes(p)) continue;
    RecordImage image = after(p);
    if (field(p, image) == kNoSourceEntry) encoder.explicitAfter(image);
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
