/*
 * Reads a system record from an open handle or from a path and decodes it. The path version opens
 * the file, lets the handle version do the reading, and closes the handle whether or not the read
 * succeeded.
 */
#include "hostdata/system_record_load.h"

#include <algorithm>
#include <vector>

#include "hostdata/system_record.h"
#include "lib/file_access.h"

namespace brv {

Result readSystemRecord(Handle handle, SystemRecord* record, uint32_t* bytesRead) {
  std::vector<uint8_t> bytes(SystemRecord::kSize, 0);
  *bytesRead = 0;
  Result result = readWithRetry(handle, bytes.data(), SystemRecord::kSize, bytesRead);
  if (result != rc::ok) {
    *bytesRead = 0;
    // A failed read may have filled part of the buffer; clearing it makes the record decode as all
    // zero instead of half read.
    std::fill(bytes.begin(), bytes.end(), 0);
  }
  decode(bytes.data(), record);
  return result;
}

Result loadSystemRecord(const std::string& path, SystemRecord* record, uint32_t* bytesRead) {
  *bytesRead = 0;
  Handle handle = kNoFile;
  Result result = openFile(path, sharedExisting, &handle);
  // Here `record` keeps its earlier contents, unlike after a failed read, which zeroes it.
  if (result != rc::ok) return result;
  result = readSystemRecord(handle, record, bytesRead);
  (void)closeFile(handle);  // the system record was only read
  return result;
}

}  // namespace brv
