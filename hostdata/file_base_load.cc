#include "hostdata/file_base_record.h"
#include "hostdata/scramble_key.h"
#include "lib/file_access.h"

namespace brv {

Result loadFileBaseRecord(Handle fileBase, int base, FileBaseRecord* record) {
  uint8_t bytes[FileBaseRecord::kSize] = {};
  decode(bytes, record);
  if (base < 1 || base > 255) return rc::invalidParameter;
  uint32_t done = 0;
  Result result = seekFile(
      fileBase, (base - 1) * static_cast<int32_t>(FileBaseRecord::kSize), 0);
  if (result == rc::ok)
    result = readWithRetry(fileBase, bytes, sizeof bytes, &done);
  // A record that filebase.brv is too short to hold is an unused base, not
  // whatever the buffer held before.
  if (result != rc::ok || done != sizeof bytes) return result;
  xorWithScrambleKey(bytes, sizeof bytes);
  decode(bytes, record);
  return rc::ok;
}

}  // namespace brv
