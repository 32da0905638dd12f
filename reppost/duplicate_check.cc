#include "reppost/duplicate_check.h"

#include <algorithm>
#include <vector>

#include "hostdata/message_text.h"
#include "lib/console.h"
#include "lib/file_access.h"
#include "lib/shown_text.h"
#include "platform/owned_file.h"

namespace brv {

namespace {

constexpr uint32_t kSize = MessageRecord::kSize;
constexpr size_t kRecordsPerRead = 256;
// Larger stored texts are not held for a digest; their size rules them out.
constexpr uint32_t kLargestDigested = 1 << 20;

// How many of `found` from `at` on are neighbours in the file (each one
// below the one before), up to kRecordsPerRead.
size_t neighbours(const std::vector<uint32_t>& found, size_t at) {
  size_t run = 1;
  while (at + run < found.size() && run < kRecordsPerRead &&
         found[at + run] + 1 == found[at + run - 1]) {
    ++run;
  }
  return run;
}

}  // namespace

std::string DuplicateCheck::storedCopy(Handle dataFile, const std::string& dataPath,
                                       const std::string& textRoot, const MessageRecord& record,
                                       const std::string& contents) {
  Window& window = files_.try_emplace(dataPath, digest_).first->second;
  Result result = window.recent.refresh(dataFile);
  if (result != rc::ok) {
    printMessage("Warning - error %u reading \"%s\": not looked for a copy already stored\r\n",
                 result.code(), shownText(dataPath).c_str());
    return std::string();
  }
  if (window.recent.reloads() != window.reloads) {
    window.digests.forget();
    window.reloads = window.recent.reloads();
  }
  // Records whose text is known to differ are ruled out unread.
  const uint64_t digest = window.digests.digestOf(contents);
  const auto size = static_cast<uint32_t>(contents.size());
  std::vector<uint32_t> open;
  for (uint32_t index : window.recent.withKey(messageHeaderKey(record))) {
    if (window.digests.mayBeSame(index, size, digest)) open.push_back(index);
  }
  std::vector<uint8_t> bytes;
  MessageRecord stored;
  for (size_t at = 0; at < open.size();) {
    // Read again: the window holds keys only, and a host may edit in place.
    // Neighbours come in one read, newest first.
    const size_t run = neighbours(open, at);
    const uint32_t first = open[at + run - 1];
    bytes.resize(run * kSize);
    uint32_t done = 0;
    if (readAtWithRetry(dataFile, first * kSize, bytes.data(), static_cast<uint32_t>(bytes.size()),
                        &done) != rc::ok) {
      done = 0;
    }
    for (size_t i = 0; i < run; ++i, ++at) {
      const size_t offset = size_t{open[at] - first} * kSize;
      if (offset + kSize > done) continue;
      decode(bytes.data() + offset, &stored);
      if (!sameMessageHeader(stored, record) || stored.textFileName.empty()) continue;
      std::string key = messageTextPath(textRoot, stored.baseLetter, stored.textFileName);
      if (textFileHolds(&window, open[at], key, contents)) return stored.textFileName;
    }
  }
  return std::string();
}

// Reads the text at `key`, of record `index`, whole and remembers what it
// holds; true when that is `contents`.
bool DuplicateCheck::textFileHolds(Window* window, uint32_t index, const std::string& key,
                                   const std::string& contents) {
  std::string path = key;
  if (!remapper_.remapPath(path, kWorkPathMax)) return false;
  OwnedFile text;  // only read
  if (openFile(path, readExisting.flag, readExisting.mode | kNoInherit, text.receive()) != rc::ok) {
    return false;
  }
  const Handle handle = text.get();
  ++textsRead_;
  // Read to the end: a read that returns less than it was asked for found
  // it, so a text that fits takes one read. One longer than `contents` and
  // than what is held for a digest is ruled out by its size.
  const size_t limit = std::max<size_t>(contents.size(), kLargestDigested);
  std::string bytes(std::min(std::max<size_t>(contents.size() + 1, 4096), limit + 1), '\0');
  size_t have = 0;
  bool whole = false, read = true;
  while (read && !whole && have <= limit) {
    if (have == bytes.size()) bytes.resize(std::min(bytes.size() * 2, limit + 1));
    uint32_t done = 0;
    const auto ask = static_cast<uint32_t>(bytes.size() - have);
    read = readAtWithRetry(handle, static_cast<uint32_t>(have), bytes.data() + have, ask, &done) ==
           rc::ok;
    have += done;
    whole = read && done < ask;
  }
  uint32_t size = 0;
  if (read && !whole && fileSizeOf(handle, &size) == rc::ok)
    window->digests.rememberSize(index, size);
  if (!whole) return false;
  bytes.resize(have);
  window->digests.remember(index, bytes);
  return bytes == contents;
}

}  // namespace brv
