// The host's own writers rewrite records in place without any lock, so a
// lock cannot keep the host out. What it buys: other runs of the suite and
// the host's appenders (which lock exactly a record's bytes) are kept off
// the records while they are compared and written, and readers that honour
// locks never see a rewrite half done. Against the host's unlocked rewrites
// the rewriters compare what stands on disk with what they expect while
// holding the lock and write at once, so an edit can still slip in only
// between that read and the write that follows it: a few microseconds.
// One lock over a run of records, not one per record: a lock and a read per
// record would make the sort several times slower.
#include "fbasefix/rewrite_lock.h"

#include "fbasefix/record_image.h"
#include "lib/file_access.h"
#include "platform/clock.h"
#include "platform/locks.h"

namespace brv {

RecordsLocked::RecordsLocked(Handle data, uint32_t first, uint32_t count)
    : data_(data),
      start_(first * kRecordSize),
      length_(count * kRecordSize),
      result_(lockWaitingOut(data, start_, length_)) {}

RecordsLocked::~RecordsLocked() {
  // unlocking a range this handle holds cannot fail
  if (result_ == rc::ok) (void)unlockRegion(data_, start_, length_);
}

}  // namespace brv
