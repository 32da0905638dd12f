/*
 * Reads a SystemRecord through a zeroed buffer; the path form opens the file, then hands its
 * handle to the other.
 */
#include "hostdata/system_record_load.h"

#include <algorithm>
#include <vector>

#include "hostdata/system_record.h"
#include "lib/file_access.h"
#include "platform/owned_file.h"

namespace brv {

Result readSystemRecord(Handle handle, SystemRecord* record, uint32_t* bytesRead) {
  std::vector<uint8_t> bytes(SystemRecord::kSize, 0);
  *bytesRead = 0;
  Result result = readWithRetry(handle, bytes.data(), SystemRecord::kSize, bytesRead);
  // Whatever a failed read left is cleared, so `*record` is still overwritten, decoded from zeros.
  if (result != rc::ok) {
    *bytesRead = 0;
    std::fill(bytes.begin(), bytes.end(), 0);
  }
  decode(bytes.data(), record);
  return result;
}

Result loadSystemRecord(const std::string& path, SystemRecord* record, uint32_t* bytesRead) {
  *bytesRead = 0;
  OwnedFile file;
  Result result = file.open(path, sharedExisting);
  // A failed open leaves `*record` untouched, unlike a failed read.
  if (result != rc::ok) return result;
  return readSystemRecord(file.get(), record, bytesRead);
}

}  // namespace brv
