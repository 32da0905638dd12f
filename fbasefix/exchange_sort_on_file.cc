#include "fbasefix/exchange_sort_on_file.h"

#include <vector>

#include "fbasefix/day_number.h"
#include "fbasefix/record_image.h"
#include "fbasefix/sort_messages.h"
#include "lib/file_access.h"

namespace brv {
namespace {

void readImageAt(Handle data, uint32_t position, RecordImage* image) {
  uint32_t done = 0;
  // seeking an open file cannot fail
  (void)seekFile(data, static_cast<int32_t>(position * kRecordSize), 0);
  // a failed read goes unreported, as it always has
  (void)readFile(data, image->data(), kRecordSize, &done);
}

void writeImageAt(Handle data, uint32_t position, const RecordImage& image) {
  uint32_t done = 0;
  // seeking an open file cannot fail
  (void)seekFile(data, static_cast<int32_t>(position * kRecordSize), 0);
  // a failed write goes unreported, as it always has
  (void)writeFile(data, image.data(), kRecordSize, &done);
}

void exchangeRecords(Handle data, uint32_t d, uint32_t i) {
  RecordImage a{}, b{};
  readImageAt(data, d, &a);
  a[0] = static_cast<uint8_t>(i);
  readImageAt(data, i, &b);
  b[0] = static_cast<uint8_t>(d);
  writeImageAt(data, d, b);
  writeImageAt(data, i, a);
}

}  // namespace

uint16_t exchangeSortOnFile(Handle data) {
  uint32_t n = openFileSize(data) / kRecordSize;
  if (n < 2) return 0;
  if (n > kSortRecordLimit) {
    printSortLimit();
    return 0;
  }
  (void)seekFile(data, 0, 0);  // seeking an open file cannot fail
  printBuildingTables();
  std::vector<uint16_t> key(n), index(n);
  for (uint32_t i = 0; i < n; ++i) {
    RecordImage image{};
    uint32_t done = 0;
    // a failed read goes unreported, as it always has
    (void)readFile(data, image.data(), kRecordSize, &done);
    index[i] = static_cast<uint16_t>(i);
    key[i] = recordSortKey(image);
  }
  printSorting();
  uint32_t moved = 0;
  for (uint32_t d = 0; d + 1 < n; ++d) {
    printCountdownStep(n - d - 1);
    for (uint32_t i = d + 1; i < n; ++i) {
      if (key[i] < key[d]) {
        std::swap(key[i], key[d]);
        std::swap(index[i], index[d]);
        exchangeRecords(data, d, i);
      }
    }
    if (index[d] != d) ++moved;
  }
  printSortEnd(moved);
  if (moved == 0) return 0;
  uint16_t changed = 0;
  for (uint32_t i = 0; i < n; ++i) {
    if (index[i] != i) ++changed;
  }
  return changed;
}

}  // namespace brv
