#include "hostdata/file_record.h"
#include "lib/file_access.h"

namespace brv {

Result readFileRecord(Handle handle, uint32_t index, FileRecord* record,
                      uint32_t* done) {
  uint8_t bytes[FileRecord::kSize] = {};
  *done = 0;
  Result result =
      seekFile(handle, static_cast<int32_t>(index * FileRecord::kSize), 0);
  if (result == rc::ok)
    result = readWithRetry(handle, bytes, sizeof bytes, done);
  decode(bytes, record);
  return result;
}

Result writeFileRecord(Handle handle, uint32_t index, const FileRecord& record,
                       uint32_t* done) {
  uint8_t bytes[FileRecord::kSize];
  encode(record, bytes);
  *done = 0;
  Result result =
      seekFile(handle, static_cast<int32_t>(index * FileRecord::kSize), 0);
  if (result != rc::ok) return result;
  return writeWithRetry(handle, bytes, sizeof bytes, done);
}

}  // namespace brv
