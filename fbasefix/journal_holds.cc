#include "fbasefix/journal_holds.h"

#include <cstring>
#include <string>

namespace brv {
namespace {

std::string fileNameOf(const uint8_t* image) {
  FileRecord record;
  decode(image, &record);
  return record.fileName;
}

bool same(const uint8_t* a, const RecordImage& b) {
  return std::memcmp(a, b.data(), kRecordSize) == 0;
}

}  // namespace

bool cutShort(const uint8_t* onDisk, const RecordImage& old, const RecordImage& image) {
  size_t prefix = 0;
  while (prefix < kRecordSize && onDisk[prefix] == image[prefix]) ++prefix;
  if (prefix == kRecordSize) return false;
  if (std::memcmp(onDisk + prefix, old.data() + prefix, kRecordSize - prefix) != 0) return false;
  return !same(onDisk, old);
}

Holds imageHeld(const uint8_t* onDisk, const JournalEntry& entry, const RecordImage* ours,
                CutWrites cuts) {
  if (same(onDisk, entry.after)) return Holds::after;
  if (same(onDisk, entry.before)) return Holds::before;
  if (cuts == CutWrites::possible) {
    if (cutShort(onDisk, entry.before, entry.after)) return Holds::after;
    if (cutShort(onDisk, entry.after, entry.before)) return Holds::before;
  }
  std::string name = fileNameOf(onDisk);
  bool namesAfter = name == fileNameOf(entry.after.data());
  bool namesBefore = name == fileNameOf(entry.before.data());
  if (namesAfter == namesBefore) return Holds::other;
  // An edit carried back home is the edit of the record not moved.
  if (namesAfter && ours != nullptr && same(onDisk, *ours)) return Holds::ours;
  return namesAfter ? Holds::editedAfter : Holds::editedBefore;
}

bool describedByEntry(const JournalEntry& entry, const uint8_t* old, const uint8_t* image) {
  // A cut in a write of `after` over a cut of that same write is again such
  // a cut; over anything else it would be a mix of three images.
  if (same(image, entry.after))
    return same(old, entry.before) || cutShort(old, entry.before, entry.after);
  if (same(image, entry.before))
    return same(old, entry.after) || cutShort(old, entry.after, entry.before);
  return false;
}

}  // namespace brv
