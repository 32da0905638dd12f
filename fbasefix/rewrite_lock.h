// The write lock under which FBASEFIX rewrites records in place.
#pragma once

#include <cstdint>

#include "platform/files.h"

namespace brv {

// Locks [start, start + length) of `handle`, waiting out a lock another
// handle holds as the suite's retry loops do (16 tries, 250 ms apart).
// Returns 33 when it is still held after that.
Result lockWaitingOut(Handle handle, uint32_t start, uint32_t length);

// Records [first, first + count) of a data file locked for a rewrite for the
// life of the object; `result()` says whether the lock was had.
class RecordsLocked {
 public:
  RecordsLocked(Handle data, uint32_t first, uint32_t count);
  ~RecordsLocked();
  RecordsLocked(const RecordsLocked&) = delete;
  RecordsLocked& operator=(const RecordsLocked&) = delete;
  Result result() const { return result_; }

 private:
  Handle data_;
  uint32_t start_;
  uint32_t length_;
  Result result_;
};

}  // namespace brv
