#include "reppost/recent_records.h"

#include <cstring>
#include <string>

#include "lib/file_access.h"

namespace brv {

namespace {

constexpr uint32_t kSize = MessageRecord::kSize;

// FNV-1a: cheap, and a clash only costs one closer look.
struct KeyHash {
  uint64_t value = 1469598103934665603ull;
  void add(const void* bytes, size_t length) {
    const auto* p = static_cast<const uint8_t*>(bytes);
    for (size_t i = 0; i < length; ++i) value = (value ^ p[i]) * 1099511628211ull;
  }
  void add(const std::string& text) { add(text.c_str(), text.size() + 1); }
  template <typename... T>
  void addNumbers(T... numbers) { (add(&numbers, sizeof numbers), ...); }
  template <typename... T>
  void addTexts(const T&... texts) { (add(texts), ...); }
};

}  // namespace

uint64_t messageHeaderKey(const MessageRecord& r) {
  KeyHash hash;
  hash.addNumbers(r.group, r.baseLetter, r.privateFlag, r.senderId, r.senderSystem,
                  r.recipientId, r.recipientSystem);
  hash.addTexts(r.senderName, r.recipientName, r.subject, r.date, r.time);
  return hash.value;
}

bool sameMessageHeader(const MessageRecord& a, const MessageRecord& b) {
  return a.group == b.group && a.baseLetter == b.baseLetter &&
         a.privateFlag == b.privateFlag && a.senderId == b.senderId &&
         a.senderSystem == b.senderSystem && a.recipientId == b.recipientId &&
         a.recipientSystem == b.recipientSystem && a.senderName == b.senderName &&
         a.recipientName == b.recipientName && a.subject == b.subject &&
         a.date == b.date && a.time == b.time;
}

Result readMessageRecord(Handle dataFile, uint32_t index, MessageRecord* record) {
  uint8_t bytes[kSize];
  uint32_t done = 0;
  Result result = readAtWithRetry(dataFile, index * kSize, bytes, kSize, &done);
  if (result != rc::ok) return result;
  if (done != kSize) return rc::generalFailure;
  decode(bytes, record);
  return rc::ok;
}

Result RecentRecords::refresh(Handle dataFile) {
  uint32_t count = openFileSize(dataFile) / kSize;
  if (count_ == 0 || count < count_ || count - count_ > kRecentRecords) {
    return reload(dataFile, count);
  }
  // From the last record known, which must still be the same.
  uint32_t first = count_ - 1;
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
  entries_.clear();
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
  MessageRecord record;
  for (uint32_t i = 0; i < count; ++i) {
    decode(bytes + i * kSize, &record);
    entries_.push_back({first + i, messageHeaderKey(record)});
  }
  if (count > 0) {
    count_ = first + count;
    std::memcpy(last_, bytes + (count - 1) * kSize, kSize);
  }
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
