/*
 * Puts the sorted records on disk in place, in runs of neighbouring changed positions. Each run is
 * read back and compared with the records as the sort read them before it is overwritten. The
 * first mismatch or error ends the rewrite, and earlier runs stay written.
 */
#include "fbasefix/sorted_rewrite.h"

#include <cstring>
#include <vector>

#include "lib/file_access.h"

namespace brv {
namespace {

// Records per read and write: small enough that the compare before a write
// stays close to it, large enough that the sort makes few calls.
constexpr uint32_t kRunRecords = 128;

// Positions [start, start + count) still hold the records as read.
bool unchangedOnDisk(Handle data, const SortedLayout& layout, uint32_t start, uint32_t count,
                     std::vector<uint8_t>* scratch, Result* error) {
  scratch->resize(size_t{count} * kRecordSize);
  uint32_t done = 0;
  *error = readAtWithRetry(data, start * kRecordSize, scratch->data(),
                           static_cast<uint32_t>(scratch->size()), &done);
  if (*error != rc::ok) return false;
  // A short read leaves *error at ok, so the caller reports a file that shrank as changed on disk.
  if (done != scratch->size()) return false;
  for (uint32_t i = 0; i < count; ++i) {
    const RecordImage& before = layout.before(start + i);
    if (std::memcmp(scratch->data() + size_t{i} * kRecordSize, before.data(), kRecordSize) != 0)
      return false;
  }
  return true;
}

}  // namespace

RewriteOutcome writeSortedLayout(Handle data, const SortedLayout& layout, Result* error) {
  *error = rc::ok;
  std::vector<uint8_t> scratch;
  const uint32_t last = layout.lastChange();
  // Without entries first and last are both 0; the entry count keeps an empty layout from being
  // asked about position 0.
  for (uint32_t start = layout.firstChange(); layout.entryCount() != 0 && start <= last;) {
    if (!layout.changes(start)) {
      ++start;
      continue;
    }
    // Changed positions 4, 5, 6 and 9 give the runs 4 to 6 and 9; 300 neighbours go as 128, 128
    // and 44.
    uint32_t count = 1;
    while (count < kRunRecords && start + count <= last && layout.changes(start + count)) ++count;
    if (!unchangedOnDisk(data, layout, start, count, &scratch, error)) {
      return *error == rc::ok ? RewriteOutcome::changedOnDisk : RewriteOutcome::failed;
    }
    for (uint32_t i = 0; i < count; ++i) layout.prefetchAfter(start + i);
    for (uint32_t i = 0; i < count; ++i) {
      // Copied from the records in memory, so it holds even when an earlier run has overwritten
      // its old place on disk.
      RecordImage image = layout.after(start + i);
      std::memcpy(scratch.data() + size_t{i} * kRecordSize, image.data(), kRecordSize);
    }
    uint32_t done = 0;
    *error = writeAtWithRetry(data, start * kRecordSize, scratch.data(),
                              static_cast<uint32_t>(scratch.size()), &done);
    if (*error == rc::ok && done != scratch.size()) *error = rc::diskFull;
    if (*error != rc::ok) return RewriteOutcome::failed;
    start += count;
  }
  return RewriteOutcome::written;
}

}  // namespace brv
