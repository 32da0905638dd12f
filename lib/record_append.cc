#include "lib/record_append.h"

#include <chrono>

#include "lib/console.h"
#include "lib/file_access.h"
#include "lib/record_rewrite.h"
#include "platform/clock.h"
#include "platform/locks.h"

// The protocol, shared with the host's own appenders: a record is written
// only while this handle holds a lock on exactly its bytes, and only into a
// slot that no record occupies yet, i.e. one that lies at or after the end
// of the file as seen under that lock. The slot to lock is a guess (the end
// read before the lock, or where this handle's last append left it), so the
// end is read again under the lock; when it moved, the slot is given up and
// the end just read taken. The file is never cut: a record lands by writing
// at its slot, which extends the file as far as needed.
//
// A record may land beyond a held slot (the slot search), and the slot's
// holder may look at the end only afterwards: it then finds its slot a
// hole of zeros within the file, and fills it rather than leave a gap.
//
// With appendMode, an end and the slots beyond it that are all held are
// held only for the instant their holders need to write them: the search
// starts again from the new end, at once when it moved and after a short
// sleep while the same slots stay held, for about as long as the wait
// without appendMode, before the record is refused.
//
// Slots lie on the grid of whole records. Another process's write may be
// seen half done (the size grows page by page), so a size that ends inside
// a record counts that record as present; the record goes after it, never
// into it.

namespace brv {

namespace {

constexpr int kHeldTries = 16;  // about 4 seconds for a held end
constexpr uint32_t kHeldWaitMs = 250;
constexpr int kSlotsBeyond = 3;       // beyond a held end
constexpr int kMovedRetakes = 64;     // new ends taken before giving up
constexpr int kOtherErrorTries = 16;  // lock results other than 33
constexpr std::chrono::milliseconds kSearchTime{kHeldTries * kHeldWaitMs};
constexpr uint32_t kStillHeldWaitMs = 1;  // the holders are mid-write
constexpr uint32_t kUnread = UINT32_MAX;  // no end slot is this large

enum class Claim { claimed, moved, held, failed };

struct DataFile {
  Handle handle;
  uint32_t length;  // of one record
};

// The index of the first slot at or after the end of the file.
Result endSlot(DataFile file, uint32_t* slot) {
  uint32_t size = 0;
  Result result = fileSizeOf(file.handle, &size);
  *slot = size / file.length + (size % file.length != 0);
  return result;
}

// True when the slot at `start` holds nothing but zeros: a hole that a
// record placed beyond a held slot left while that slot's holder had not
// yet looked at the end. Only the holder of the slot's lock asks, so no
// record is on its way into it.
bool isHole(DataFile file, uint32_t start) {
  uint8_t bytes[512];
  uint32_t done = 0;
  if (file.length > sizeof bytes ||
      seekFile(file.handle, static_cast<int32_t>(start), 0) != rc::ok ||
      readFile(file.handle, bytes, file.length, &done) != rc::ok) {
    return false;
  }
  for (uint32_t i = 0; i < done; ++i) {
    if (bytes[i] != 0) return false;
  }
  return true;
}

// Locks slot `slot` and keeps it when no record stands there: the end of
// the file, read under the lock, lies between `lowestEnd` (the end slot the
// search started from) and `slot`, or the slot is a hole. A held slot whose
// place another record has meanwhile filled counts as moved, so nobody sleeps
// on a stale end. `*seen` receives the end read (kUnread when it could not
// be).
Claim claimSlot(DataFile file, uint32_t slot, uint32_t lowestEnd, Result* error,
                uint32_t* seen = nullptr) {
  if (uint64_t{slot + 1} * file.length > INT32_MAX) {  // beyond a seek
    *error = rc::diskFull;
    return Claim::failed;
  }
  const uint32_t start = slot * file.length;
  Result locked = lockRegion(file.handle, start, file.length);
  uint32_t end = 0;
  Result sized = endSlot(file, &end);
  if (seen != nullptr) *seen = sized == rc::ok ? end : kUnread;
  bool free = sized == rc::ok && end >= lowestEnd && end <= slot;
  if (locked == rc::lockViolation) {
    return sized == rc::ok && !free ? Claim::moved : Claim::held;
  }
  if (locked != rc::ok || sized != rc::ok) {
    // the failure to report is the lock's or the size's
    if (locked == rc::ok) (void)unlockRegion(file.handle, start, file.length);
    *error = locked != rc::ok ? locked : sized;
    return Claim::failed;
  }
  if (free || (end > slot && isHole(file, start))) return Claim::claimed;
  // unlocking a range this handle holds cannot fail
  (void)unlockRegion(file.handle, start, file.length);
  return Claim::moved;
}

// The next free slot beyond a held end; `*slot` receives it.
Claim claimBeyond(DataFile file, uint32_t end, uint32_t* slot, Result* error) {
  bool moved = false;
  for (uint32_t next = end + 1; next <= end + kSlotsBeyond; ++next) {
    Claim claim = claimSlot(file, next, end, error);
    if (claim == Claim::claimed) *slot = next;
    if (claim == Claim::claimed || claim == Claim::failed) return claim;
    moved = moved || claim == Claim::moved;
  }
  // Slots held one after the other while the end moved on are no reason to
  // give up: the new end is tried afresh.
  uint32_t now = end;
  if (!moved && endSlot(file, &now) == rc::ok && now != end) moved = true;
  return moved ? Claim::moved : Claim::held;
}

// A record the disk took only part of is taken back while its slot is still
// held: cut off when a lock on everything after the slot shows that nobody
// is placing a record beyond it (the slot's start is then the end to go
// back to). Else a record beyond will make the slot whole, so the part
// becomes a deleted record with its position byte (the rest zeros), which
// the host's pack removes; no torn record is left.
void takeBackPart(DataFile file, uint32_t start, const uint8_t* record, uint32_t* written) {
  const uint32_t after = start + file.length;
  const uint32_t rest = UINT32_MAX - after;
  if (lockRegion(file.handle, after, rest) == rc::ok) {
    uint32_t size = 0;
    bool cut = fileSizeOf(file.handle, &size) == rc::ok && size <= after &&
               giveBack(file.handle, {start, start, nullptr, 0}, *written) == rc::ok;
    // unlocking a range this handle holds cannot fail
    (void)unlockRegion(file.handle, after, rest);
    if (cut) {
      *written = 0;
      return;
    }
  }
  uint8_t deleted[512] = {record[0], 1};
  if (*written <= sizeof deleted &&
      giveBack(file.handle, {start, after, deleted, file.length}, *written) == rc::ok) {
    *written = 0;
  }
}

Result writeSlot(DataFile file, uint32_t slot, uint8_t* record, uint32_t* written) {
  record[0] = static_cast<uint8_t>(slot % 256);
  uint32_t start = slot * file.length;
  Result result = writeAtWithRetry(file.handle, start, record, file.length, written);
  if (result != rc::ok && *written > 0) takeBackPart(file, start, record, written);
  // the write's result is the one to report
  (void)unlockRegion(file.handle, start, file.length);
  return result;
}

void reportNoSlot(uint32_t slot, RecordKind kind, AppendOptions options) {
  const char* lineEnd = options.messageLineEnd ? "\r\n" : "";
  if (options.toRunLog) {
    printMessage("Error - unable to add record %u to %s database!%s", slot, kind.name, lineEnd);
  } else {
    printText("Error - unable to add record %u to %s database!%s", slot, kind.name, lineEnd);
  }
}

// How long the search goes on. With appendMode: while the end moves or its
// slots stay held, up to kSearchTime from the start of the append; without
// it a held end has been waited for already, and a moving end is taken
// afresh kMovedRetakes times.
class SlotSearch {
 public:
  explicit SlotSearch(bool appendMode)
      : appendMode_(appendMode), deadline_(std::chrono::steady_clock::now() + kSearchTime) {}

  // True when the search may go on after the end moved on.
  bool retakeMoved() { return appendMode_ ? inTime() : ++movedRetakes_ <= kMovedRetakes; }
  // True, after a short sleep, when the search may go on while the end
  // and the slots beyond it stay held.
  bool waitStillHeld() {
    if (!appendMode_ || !inTime()) return false;
    sleepMilliseconds(kStillHeldWaitMs);
    return true;
  }

 private:
  bool inTime() const { return std::chrono::steady_clock::now() < deadline_; }

  bool appendMode_;
  std::chrono::steady_clock::time_point deadline_;
  int movedRetakes_ = 0;
};

// The end to try first: the guess while it is trusted, else the size read
// now (which makes the guess trusted again when it finds the end where this
// handle's last append left it). False, with `*error`, when the size fails.
bool firstEnd(DataFile file, EndGuess* guess, uint32_t* end, Result* error) {
  if (guess != nullptr && guess->known && guess->trusted) {
    *end = guess->slot;
    return true;
  }
  *error = endSlot(file, end);
  if (*error != rc::ok) return false;
  if (guess != nullptr) guess->trusted = guess->known && *end == guess->slot;
  return true;
}

// After a record landed in `slot`: the next one guesses the slot after it,
// trusted only while the record went at the first try to the end first
// found, read there under the lock (not a hole, not a slot beyond).
void keepGuess(EndGuess* guess, uint32_t slot, bool firstTry, uint32_t seen) {
  if (guess == nullptr) return;
  guess->trusted = guess->trusted && firstTry && seen == slot;
  guess->slot = slot + 1;
  guess->known = true;
}

}  // namespace

Result appendRecord(Handle handle, uint8_t* record, RecordKind kind, uint32_t* written,
                    AppendOptions options) {
  if (handle == 0) return Result{255};
  *written = 0;
  const DataFile file{handle, kind.length};
  SlotSearch search(options.appendMode);
  int heldTries = 0, otherErrors = 0;
  uint32_t end = 0;
  Result error = rc::lockViolation;
  bool endKnown = firstEnd(file, options.guess, &end, &error);
  bool firstTry = true;
  while (endKnown && otherErrors < kOtherErrorTries) {
    uint32_t slot = end, seen = kUnread;
    Claim claim = claimSlot(file, end, end, &error, &seen);
    const bool tried = firstTry;
    firstTry = false;
    if (claim == Claim::held && !options.appendMode && heldTries < kHeldTries) {
      ++heldTries;
      sleepMilliseconds(kHeldWaitMs);
      endKnown = (error = endSlot(file, &end)) == rc::ok;
      continue;
    }
    if (claim == Claim::held) {
      claim = claimBeyond(file, end, &slot, &error);
      seen = kUnread;  // the slots beyond have moved the end on since
    }
    if (claim == Claim::claimed) {
      keepGuess(options.guess, slot, tried, seen);
      return writeSlot(file, slot, record, written);
    }
    if (claim == Claim::moved && search.retakeMoved()) {
      // The end read with the lock just tried is the newest there is.
      if (seen != kUnread || (error = endSlot(file, &seen)) == rc::ok) {
        end = seen;
        continue;
      }
      break;
    }
    if (claim == Claim::failed) {
      ++otherErrors;  // `error` keeps the claim's failure for the report
      Result sized = endSlot(file, &end);
      if (sized != rc::ok) error = sized;
      endKnown = sized == rc::ok;
      continue;
    }
    if (claim == Claim::held && search.waitStillHeld()) {
      endKnown = (error = endSlot(file, &end)) == rc::ok;
      continue;
    }
    error = rc::lockViolation;
    break;
  }
  if (options.guess != nullptr) options.guess->trusted = false;
  reportNoSlot(end, kind, options);
  return error == rc::ok ? rc::lockViolation : error;
}

}  // namespace brv
