/*
 * Keeps a sliding window of header hashes over the tail of a record file, so that a possible
 * duplicate is found without decoding old records. A refresh either extends the window by the
 * records added since the last one or rebuilds it; both paths end in take(), which hashes,
 * remembers the last record and trims. Lookups answer from memory and see the file as of the last
 * refresh.
 */
#include "reppost/recent_records.h"

#include <cstring>

#include "lib/file_access.h"

namespace brv {

namespace {

constexpr uint32_t kSize = MessageRecord::kSize;

// FNV-1a: cheap, and a clash only costs one closer look. Taken from the
// bytes, so that the window needs no decoded records.
uint64_t hashBytes(uint64_t hash, const uint8_t* bytes, size_t length) {
  for (size_t i = 0; i < length; ++i) hash = (hash ^ bytes[i]) * 1099511628211ull;
  return hash;
}

}  // namespace

// A text field counts only up to its first zero byte, so leftover bytes behind the terminator
// don't change the key. The zero hashed after each field keeps "AB","C" apart from "A","BC".
uint64_t messageHeaderKey(const uint8_t* bytes) {
  uint64_t hash = 1469598103934665603ull;
  const FieldSlot* slots = messageHeaderSlots();
  for (size_t i = 0; i < kMessageHeaderFields; ++i) {
    const uint8_t* slot = bytes + slots[i].offset;
    size_t length = slots[i].width;
    if (slots[i].text) {
      const void* end = std::memchr(slot, 0, length);
      if (end != nullptr) length = static_cast<size_t>(static_cast<const uint8_t*>(end) - slot);
    }
    hash = hashBytes(hash, slot, length);
    hash = hashBytes(hash, reinterpret_cast<const uint8_t*>("\0"), 1);  // field ends
  }
  return hash;
}

// Goes through the encoded bytes so that a record in memory and the same one on disk get equal
// keys.
uint64_t messageHeaderKey(const MessageRecord& record) {
  uint8_t bytes[kSize];
  encode(record, bytes);
  return messageHeaderKey(bytes);
}

// Compares the values themselves, which settles a match of keys that may be a clash.
bool sameMessageHeader(const MessageRecord& a, const MessageRecord& b) {
  for (size_t row : kMessageHeaderRows) {
    if (!sameFieldValue(kMessageRecordFields[row], a, b)) return false;
  }
  return true;
}

Result RecentRecords::refresh(Handle dataFile) {
  // The division drops an unfinished record at the end; it is picked up once whole.
  uint32_t count = openFileSize(dataFile) / kSize;
  if (count_ == 0 || count < count_ || count - count_ > kRecentRecords) {
    return reload(dataFile, count);
  }
  // From the last record known, which must still be the same.
  uint32_t first = count_ - 1;
  // One record more than the new ones: with 4 known and 6 in the file, records 3 to 5 are read, 3
  // is checked against last_, and 4 and 5 are taken.
  std::vector<uint8_t> bytes((count - first) * kSize);
  uint32_t done = 0;
  Result result = readAtWithRetry(dataFile, first * kSize, bytes.data(),
                                  static_cast<uint32_t>(bytes.size()), &done);
  if (result != rc::ok) return result;
  if (done != bytes.size() || std::memcmp(bytes.data(), last_, kSize) != 0) {
    return reload(dataFile, count);
  }
  take(bytes.data() + kSize, count_, count - count_);
  return rc::ok;
}

Result RecentRecords::reload(Handle dataFile, uint32_t count) {
  ++reloads_;
  entries_.clear();
  // Zero until the read succeeds, so after an error the next refresh reloads instead of extending
  // an empty window.
  count_ = 0;
  uint32_t first = count > kRecentRecords ? count - kRecentRecords : 0;
  std::vector<uint8_t> bytes((count - first) * kSize);
  uint32_t done = 0;
  Result result = readAtWithRetry(dataFile, first * kSize, bytes.data(),
                                  static_cast<uint32_t>(bytes.size()), &done);
  if (result != rc::ok) return result;
  count_ = first;
  take(bytes.data(), first, done / kSize);
  return rc::ok;
}

// Records `first` on; the window then ends at the file's end again.
void RecentRecords::take(const uint8_t* bytes, uint32_t first, uint32_t count) {
  for (uint32_t i = 0; i < count; ++i) {
    entries_.push_back({first + i, messageHeaderKey(bytes + i * kSize)});
  }
  if (count > 0) {
    count_ = first + count;
    std::memcpy(last_, bytes + (count - 1) * kSize, kSize);
  }
  // With 4098 records, index 1 goes (1 + 4096 < 4098) and index 2 stays, leaving 4096 entries.
  size_t old = 0;
  while (old < entries_.size() && entries_[old].index + kRecentRecords < count_) ++old;
  entries_.erase(entries_.begin(), entries_.begin() + static_cast<std::ptrdiff_t>(old));
}

std::vector<uint32_t> RecentRecords::withKey(uint64_t key) const {
  std::vector<uint32_t> found;
  for (auto entry = entries_.rbegin(); entry != entries_.rend(); ++entry) {
    if (entry->key == key) found.push_back(entry->index);
  }
  return found;
}

}  // namespace brv
