#include "hostdata/file_base_load.h"

#include "hostdata/coding.h"
#include "hostdata/file_base_record.h"
#include "hostdata/scramble_key.h"
#include "lib/file_access.h"

namespace brv {
namespace {

// Reads the scrambled record of `base` into `bytes`; `*whole` tells whether
// the file held all of it. A record that filebase.brv is too short to hold
// is an unused base, not whatever the buffer held before.
Result readBaseBytes(Handle fileBase, int base, uint8_t* bytes, bool* whole) {
  *whole = false;
  if (base < 1 || base > 255) return rc::invalidParameter;
  uint32_t done = 0;
  Result result = readAtWithRetry(fileBase, static_cast<uint32_t>(base - 1) * FileBaseRecord::kSize,
                                  bytes, FileBaseRecord::kSize, &done);
  *whole = result == rc::ok && done == FileBaseRecord::kSize;
  return result;
}

}  // namespace

Result loadFileBaseRecord(Handle fileBase, int base, FileBaseRecord* record) {
  *record = FileBaseRecord{};
  uint8_t bytes[FileBaseRecord::kSize];
  bool whole = false;
  Result result = readBaseBytes(fileBase, base, bytes, &whole);
  if (!whole) return result;
  xorWithScrambleKey(bytes, sizeof bytes);
  decode(bytes, record);
  return rc::ok;
}

}  // namespace brv
