#include "fbasefix/sort_journal.h"

#include <cstring>

#include "hostdata/coding.h"
#include "lib/file_access.h"
#include "platform/file_names.h"
#include "platform/files.h"
#include "platform/locks.h"

namespace brv {
namespace {

constexpr char kMagic[8] = {'F', 'B', 'S', 'O', 'R', 'T', 'J', '1'};
constexpr size_t kHeaderSize = 16;
constexpr size_t kEntrySize = 4 + 2 * kRecordSize;

void appendU32(std::vector<uint8_t>& out, uint32_t value) {
  uint8_t bytes[4];
  putU32(bytes, value);
  out.insert(out.end(), bytes, bytes + 4);
}

uint32_t checksum(const uint8_t* data, size_t length) {
  uint32_t hash = 2166136261u;
  for (size_t i = 0; i < length; ++i) hash = (hash ^ data[i]) * 16777619u;
  return hash;
}

std::vector<uint8_t> encode(const SortJournal& journal) {
  std::vector<uint8_t> out(kMagic, kMagic + sizeof kMagic);
  appendU32(out, journal.recordCount);
  appendU32(out, static_cast<uint32_t>(journal.entries.size()));
  for (const JournalEntry& entry : journal.entries) {
    appendU32(out, entry.position);
    out.insert(out.end(), entry.before.begin(), entry.before.end());
    out.insert(out.end(), entry.after.begin(), entry.after.end());
  }
  appendU32(out, checksum(out.data(), out.size()));
  return out;
}

bool decode(const std::vector<uint8_t>& in, SortJournal* journal) {
  if (in.size() < kHeaderSize + 4 || std::memcmp(in.data(), kMagic, 8) != 0) return false;
  uint32_t count = getU32(&in[12]);
  if (in.size() != kHeaderSize + size_t{count} * kEntrySize + 4) return false;
  if (getU32(&in[in.size() - 4]) != checksum(in.data(), in.size() - 4)) return false;
  journal->recordCount = getU32(&in[8]);
  journal->entries.resize(count);
  const uint8_t* at = &in[kHeaderSize];
  for (JournalEntry& entry : journal->entries) {
    entry.position = getU32(at);
    std::memcpy(entry.before.data(), at + 4, kRecordSize);
    std::memcpy(entry.after.data(), at + 4 + kRecordSize, kRecordSize);
    at += kEntrySize;
  }
  return true;
}

Result readWhole(Handle handle, std::vector<uint8_t>* bytes) {
  uint32_t size = 0;
  Result result = fileSizeOf(handle, &size);
  if (result != rc::ok) return result;
  bytes->resize(size);
  uint32_t done = 0;
  result = readWithRetry(handle, bytes->data(), size, &done);
  bytes->resize(done);
  return result;
}

}  // namespace

std::string sortJournalPath(const std::string& dataPath) { return dataPath + ".SRJ"; }

Result writeSortJournal(const std::string& path, const SortJournal& journal, Handle* held) {
  std::vector<uint8_t> bytes = encode(journal);
  Handle handle = kNoFile;
  Result result = openFile(path, privateCreateNew, &handle);
  if (result != rc::ok) return result;
  if (held != nullptr) result = lockRegion(handle, 0, 1);
  uint32_t done = 0;
  if (result == rc::ok) {
    result = writeFile(handle, bytes.data(), static_cast<uint32_t>(bytes.size()), &done);
  }
  if (result == rc::ok && done != bytes.size()) result = rc::diskFull;
  if (result == rc::ok) result = flushFile(handle);
  if (result != rc::ok) deleteFile(path);
  if (result == rc::ok && held != nullptr) {
    *held = handle;
  } else {
    closeFile(handle);
  }
  return result;
}

JournalState readSortJournal(const std::string& path, SortJournal* journal,
                             Result* error) {
  Handle handle = kNoFile;
  *error = openFile(path, sharedExisting, &handle);
  // No journal can lie where no file can: the data file's own check then
  // says it is missing.
  if (*error == rc::fileNotFound || *error == rc::pathNotFound || *error == rc::invalidDrive ||
      *error == rc::nameTooLong) {
    return JournalState::absent;
  }
  if (*error != rc::ok) return JournalState::unreadable;
  if (lockRegion(handle, 0, 1) == rc::lockViolation) {
    closeFile(handle);
    return JournalState::inUse;
  }
  unlockRegion(handle, 0, 1);
  std::vector<uint8_t> bytes;
  *error = readWhole(handle, &bytes);
  closeFile(handle);
  if (*error != rc::ok) return JournalState::unreadable;
  return decode(bytes, journal) ? JournalState::complete : JournalState::torn;
}

}  // namespace brv
