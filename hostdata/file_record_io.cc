/*
 * Turns a record index into a byte offset, seeks there on an already open handle and moves one
 * 180-byte buffer, decoded after the read or encoded before the write.
 */
#include "hostdata/file_record_io.h"

#include "hostdata/file_record.h"
#include "hostdata/record_offset.h"
#include "lib/file_access.h"

namespace brv {

Result readFileRecord(Handle handle, uint32_t index, FileRecord* record, uint32_t* done) {
  uint8_t bytes[FileRecord::kSize] = {};
  *done = 0;
  int32_t offset = 0;
  Result result = rc::ok;
  if (recordOffset(index, FileRecord::kSize, &offset)) {  // else beyond any end
    result = seekFile(handle, offset, 0);
    if (result == rc::ok) {
      result = readWithRetry(handle, bytes, sizeof bytes, done);
    }
  }
  // Runs even when nothing was read: the buffer starts zeroed, so the caller gets a blank record
  // and no stale fields. An index without a valid offset still gives rc::ok, with `*done` 0.
  decode(bytes, record);
  return result;
}

Result writeFileRecord(Handle handle, uint32_t index, const FileRecord& record, uint32_t* done) {
  uint8_t bytes[FileRecord::kSize];
  encode(record, bytes);
  *done = 0;
  int32_t offset = 0;
  if (!recordOffset(index, FileRecord::kSize, &offset)) {
    return rc::invalidParameter;
  }
  Result result = seekFile(handle, offset, 0);
  if (result != rc::ok) return result;
  return writeWithRetry(handle, bytes, sizeof bytes, done);
}

}  // namespace brv
