#include "fbasefix/sort_journal.h"

#include <cstring>

#include "fbasefix/journal_entries.h"
#include "fbasefix/rewrite_lock.h"
#include "hostdata/coding.h"
#include "lib/file_access.h"
#include "platform/file_names.h"
#include "platform/files.h"
#include "platform/locks.h"
#include "platform/owned_file.h"

namespace brv {
namespace {

constexpr char kEarlierMagic[8] = {'F', 'B', 'S', 'O',
                                   'R', 'T', 'J', '1'};  // read, no longer written
constexpr char kWritesMagic[8] = {'F', 'B', 'S', 'O', 'R', 'T', 'W', '1'};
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

// The writes section: magic, count, each write's position and its two
// images, FNV-1a checksum.
std::vector<uint8_t> encodeWrites(const std::vector<PlannedWrite>& writes) {
  std::vector<uint8_t> out(kWritesMagic, kWritesMagic + 8);
  appendU32(out, static_cast<uint32_t>(writes.size()));
  for (const PlannedWrite& write : writes) {
    appendU32(out, write.position);
    out.insert(out.end(), write.old.begin(), write.old.end());
    out.insert(out.end(), write.image.begin(), write.image.end());
  }
  appendU32(out, checksum(out.data(), out.size()));
  return out;
}

// The size of a section that starts at `in` with a header of `header`
// bytes, or 0 when it is not whole.
size_t sectionSize(const uint8_t* in, size_t available, const char* magic, size_t header) {
  if (available < header + 4 || std::memcmp(in, magic, 8) != 0) return 0;
  size_t size = header + size_t{getU32(in + header - 4)} * kEntrySize + 4;
  if (available < size || getU32(in + size - 4) != checksum(in, size - 4)) return 0;
  return size;
}

template <typename Item, typename Images>
void decodeItems(const uint8_t* at, uint32_t count, std::vector<Item>* items, Images images) {
  items->resize(count);
  for (Item& item : *items) {
    auto [first, second] = images(item);
    item.position = getU32(at);
    std::memcpy(first->data(), at + 4, kRecordSize);
    std::memcpy(second->data(), at + 4 + kRecordSize, kRecordSize);
    at += kEntrySize;
  }
}

// The entries, and the writes section when one follows whole; returns the
// size of the entries part, 0 when the journal is not whole.
size_t decodeEntries(const std::vector<uint8_t>& in, SortJournal* journal) {
  if (size_t size = decodeJournalEntries(in.data(), in.size(), journal)) return size;
  size_t size = sectionSize(in.data(), in.size(), kEarlierMagic, kHeaderSize);
  if (size == 0) return 0;
  journal->recordCount = getU32(&in[8]);
  journal->sources.clear();
  decodeItems(&in[kHeaderSize], getU32(&in[12]), &journal->entries, [](JournalEntry& e) {
    return std::pair{&e.before, &e.after};
  });
  return size;
}

size_t decode(const std::vector<uint8_t>& in, SortJournal* journal) {
  size_t size = decodeEntries(in, journal);
  if (size == 0) return 0;
  journal->inProgress.clear();
  const uint8_t* rest = in.data() + size;
  if (sectionSize(rest, in.size() - size, kWritesMagic, 12) != 0) {
    decodeItems(rest + 12, getU32(rest + 8), &journal->inProgress, [](PlannedWrite& w) {
      return std::pair{&w.old, &w.image};
    });
  }
  return size;
}

Result readWhole(Handle handle, std::vector<uint8_t>* bytes) {
  uint32_t size = 0;
  Result result = fileSizeOf(handle, &size);
  if (result != rc::ok) return result;
  bytes->resize(size);
  uint32_t done = 0;
  result = readAtWithRetry(handle, 0, bytes->data(), size, &done);
  bytes->resize(done);
  return result;
}

Result writeAllAt(Handle handle, uint32_t offset, const std::vector<uint8_t>& bytes) {
  uint32_t done = 0;
  Result result =
      writeAtWithRetry(handle, offset, bytes.data(), static_cast<uint32_t>(bytes.size()), &done);
  if (result == rc::ok && done != bytes.size()) result = rc::diskFull;
  return result;
}

// Creates the journal file and takes its lock. A run that opened the new,
// still empty file before the lock takes it for a journal cut short and
// removes it under that lock: once the lock is ours, the name must still
// name our file, or the file is made again.
Result createLocked(const std::string& path, OwnedFile* file) {
  for (int attempt = 0;; ++attempt) {
    Result result = file->open(path, privateCreateNew);
    if (result != rc::ok) return result;
    result = lockWaitingOut(file->get(), 0, 1);
    if (result == rc::ok && namesOpenFile(path, file->get())) return rc::ok;
    *file = OwnedFile();  // not yet written: tried again or given up
    if (result != rc::ok) return result;
    if (attempt == 8) return rc::accessDenied;
  }
}

}  // namespace

std::string sortJournalPath(const std::string& dataPath) { return dataPath + ".SRJ"; }

// The file is deleted before its close: nothing of it is kept, so its
// close tells nothing (a failure that stopped it is reported by finish).
JournalFile::~JournalFile() {
  if (!file_.isOpen()) return;
  (void)deleteFile(path_);  // still ours: the lock is held; a leftover is a torn journal
  file_.abandon();
}

Result JournalFile::create(const std::string& path) {
  path_ = path;
  error_ = createLocked(path, &file_);
  return error_;
}

// Pieces are gathered into writes of this size.
constexpr size_t kJournalWriteSize = 1 << 20;

void JournalFile::append(const uint8_t* bytes, size_t size) {
  if (size >= kJournalWriteSize) {
    writeOut(buffer_.data(), buffer_.size());
    buffer_.clear();
    writeOut(bytes, size);
    return;
  }
  buffer_.insert(buffer_.end(), bytes, bytes + size);
  if (buffer_.size() >= kJournalWriteSize) {
    writeOut(buffer_.data(), buffer_.size());
    buffer_.clear();
  }
}

void JournalFile::writeOut(const uint8_t* bytes, size_t size) {
  if (error_ != rc::ok || size == 0) return;
  uint32_t done = 0;
  file_.markWritten();
  error_ = writeAtWithRetry(file_.get(), written_, bytes, static_cast<uint32_t>(size), &done);
  if (error_ == rc::ok && done != size) error_ = rc::diskFull;
  written_ += done;
}

Result JournalFile::finish(HeldJournal* held) {
  writeOut(buffer_.data(), buffer_.size());
  buffer_.clear();
  if (error_ == rc::ok) error_ = file_.flush();
  if (error_ != rc::ok) return error_;
  if (held != nullptr) {
    *held = HeldJournal{std::move(file_), path_, written_, false};
    return rc::ok;
  }
  error_ = file_.close();
  if (error_ != rc::ok) (void)deleteFile(path_);  // no journal then; the close is reported
  return error_;
}

Result writeSortJournal(const std::string& path, const SortJournal& journal, HeldJournal* held) {
  std::vector<uint8_t> bytes = encodeJournalEntries(journal);
  JournalFile file;
  if (Result result = file.create(path); result != rc::ok) return result;
  file.append(bytes.data(), bytes.size());
  return file.finish(held);
}

Result recordWritesInProgress(HeldJournal* held, const std::vector<PlannedWrite>& writes) {
  if (writes.empty() && !held->writesOnDisk) return rc::ok;
  held->handle.markWritten();
  Result result = setFileSize(held->handle.get(), held->entriesSize);
  if (result == rc::ok && !writes.empty()) {
    result = writeAllAt(held->handle.get(), held->entriesSize, encodeWrites(writes));
  }
  if (result == rc::ok) result = held->handle.flush();
  // Whatever failed, a section may stand: the next recovery reads it.
  held->writesOnDisk = result != rc::ok || !writes.empty();
  return result;
}

Result removeHeldJournal(HeldJournal* held) {
  Result result = rc::ok;
  if (namesOpenFile(held->path, held->handle.get())) result = deleteFile(held->path);
  // Deleted, or kept for the next run to complete: its writes were flushed
  // when made, and the delete's result is the one reported.
  held->handle = OwnedFile();
  return result;
}

JournalState readSortJournal(const std::string& path, SortJournal* journal, HeldJournal* held,
                             Result* error) {
  OwnedFile file;  // only read here
  *error = file.open(path, sharedExisting);
  // No journal can lie where no file can: the data file's own check then
  // says it is missing.
  if (*error == rc::fileNotFound || *error == rc::pathNotFound || *error == rc::invalidDrive ||
      *error == rc::nameTooLong) {
    *error = rc::ok;
    return JournalState::absent;
  }
  if (*error != rc::ok) return JournalState::unreadable;
  if (lockRegion(file.get(), 0, 1) == rc::lockViolation) return JournalState::inUse;
  std::vector<uint8_t> bytes;
  *error = readWhole(file.get(), &bytes);
  if (*error != rc::ok) return JournalState::unreadable;
  size_t entriesSize = decode(bytes, journal);
  *held = HeldJournal{std::move(file), path, static_cast<uint32_t>(entriesSize),
                      entriesSize != 0 && bytes.size() > entriesSize};
  return entriesSize != 0 ? JournalState::complete : JournalState::torn;
}

}  // namespace brv
