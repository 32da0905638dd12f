/*
 * Sorts records in the file by a 16-bit key, holding in memory only the keys and where each record
 * came from. One pass reads the keys; after that, every swap in memory is followed at once by the
 * same exchange on disk, which keeps the two in step. A failure part way leaves the changed count
 * at zero.
 */
#include "fbasefix/exchange_sort_on_file.h"

#include <vector>

#include "fbasefix/day_number.h"
#include "fbasefix/record_image.h"
#include "fbasefix/sort_messages.h"
#include "lib/file_access.h"

namespace brv {
namespace {

Result readImageAt(Handle data, uint32_t position, RecordImage* image) {
  uint32_t done = 0;
  Result result = readFileAt(data, position * kRecordSize, image->data(), kRecordSize, &done);
  return result == rc::ok && done != kRecordSize ? rc::generalFailure : result;
}

Result writeImageAt(Handle data, uint32_t position, const RecordImage& image) {
  uint32_t done = 0;
  Result result = writeFileAt(data, position * kRecordSize, image.data(), kRecordSize, &done);
  return result == rc::ok && done != kRecordSize ? rc::diskFull : result;
}

Result exchangeRecords(Handle data, uint32_t d, uint32_t i) {
  RecordImage a{}, b{};
  Result result = readImageAt(data, d, &a);
  // Byte 0 takes the low eight bits of the record's new position, so 300 is stored as 44.
  a[0] = static_cast<uint8_t>(i);
  if (result == rc::ok) result = readImageAt(data, i, &b);
  b[0] = static_cast<uint8_t>(d);
  if (result == rc::ok) result = writeImageAt(data, d, b);
  if (result == rc::ok) result = writeImageAt(data, i, a);
  return result;
}

}  // namespace

Result exchangeSortOnFile(Handle data, uint32_t* changed) {
  *changed = 0;
  uint32_t n = openFileSize(data) / kRecordSize;
  if (n < 2) return rc::ok;
  printBuildingTables();
  std::vector<uint16_t> key(n);
  std::vector<uint32_t> index(n);
  for (uint32_t i = 0; i < n; ++i) {
    RecordImage image{};
    if (Result result = readImageAt(data, i, &image); result != rc::ok) return result;
    index[i] = i;
    key[i] = recordSortKey(image);
  }
  printSorting();
  uint32_t moved = 0;
  for (uint32_t d = 0; d + 1 < n; ++d) {
    printCountdownStep(n - d - 1);
    for (uint32_t i = d + 1; i < n; ++i) {
      // Equal keys are not exchanged with each other, yet can still change order: keys 5, 5, 3
      // become 3, 5, 5 with index 2, 1, 0.
      if (key[i] < key[d]) {
        std::swap(key[i], key[d]);
        std::swap(index[i], index[d]);
        if (Result result = exchangeRecords(data, d, i); result != rc::ok) return result;
      }
    }
    // Later passes touch only places after d, so index[d] is final. The last place is not counted
    // here: index 2, 1, 0 gives moved 1 but changed 2.
    if (index[d] != d) ++moved;
  }
  printSortEnd(moved);
  if (moved == 0) return rc::ok;
  for (uint32_t i = 0; i < n; ++i) {
    if (index[i] != i) ++*changed;
  }
  return rc::ok;
}

}  // namespace brv
