// The newest records of one MSG.DAT as header keys, for the duplicate
// check. Kept for the run: each refresh reads only what other writers (or
// this run) appended since, so a record a node added meanwhile is seen.
#pragma once

#include <cstdint>
#include <vector>

#include "hostdata/message_record.h"
#include "platform/files.h"
#include "platform/result.h"

namespace brv {

// How many of the newest records a message is looked for among.
inline constexpr uint32_t kRecentRecords = 4096;

// A key over the fields that make two records the same message
// (messageHeaderSlots: group, base letter, private flag, sender and
// recipient, subject, date and time), from a record's bytes. Equal messages
// have equal keys.
uint64_t messageHeaderKey(const uint8_t* bytes);
uint64_t messageHeaderKey(const MessageRecord& record);
bool sameMessageHeader(const MessageRecord& a, const MessageRecord& b);

class RecentRecords {
 public:
  // Brings the window up to the file's end: the new tail in one read; the
  // whole window again when the file shrank or its last known record no
  // longer stands where it stood (the file was rewritten).
  Result refresh(Handle dataFile);

  // Indexes of the window's records with `key`, newest first.
  std::vector<uint32_t> withKey(uint64_t key) const;

  // Counts the times the whole window was read again: what was learnt of a
  // record by its index holds only while this stays the same.
  uint32_t reloads() const { return reloads_; }

 private:
  struct Entry {
    uint32_t index;
    uint64_t key;
  };
  Result reload(Handle dataFile, uint32_t count);
  void take(const uint8_t* bytes, uint32_t first, uint32_t count);

  std::vector<Entry> entries_;               // oldest first
  uint32_t count_ = 0;                       // records of the file when last read
  uint8_t last_[MessageRecord::kSize] = {};  // its last record as read
  uint32_t reloads_ = 0;
};

}  // namespace brv
