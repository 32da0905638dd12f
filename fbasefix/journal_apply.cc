#include "fbasefix/journal_apply.h"

#include <cstring>
#include <string>
#include <vector>

#include "lib/file_access.h"

namespace brv {
namespace {

// What a journal position holds on disk. A record the host rewrote after
// the sort had moved the other record there still names that record's file:
// it is an edit of `after`, and the sort must be completed around it.
enum class Holds { before, after, editedAfter, other };

std::string fileNameOf(const uint8_t* image) {
  FileRecord record;
  decode(image, &record);
  return record.fileName;
}

Holds imageHeld(const uint8_t* onDisk, const JournalEntry& entry) {
  if (std::memcmp(onDisk, entry.after.data(), kRecordSize) == 0) return Holds::after;
  if (std::memcmp(onDisk, entry.before.data(), kRecordSize) == 0) return Holds::before;
  std::string name = fileNameOf(onDisk);
  bool namesAfter = name == fileNameOf(entry.after.data());
  return namesAfter && name != fileNameOf(entry.before.data()) ? Holds::editedAfter : Holds::other;
}

// The records from the first to the last journal position, read in one go;
// a file that has shrunk leaves the missing ones zero (held by no image).
Result readSpan(Handle data, const SortJournal& journal, uint32_t first,
                std::vector<uint8_t>* span) {
  uint32_t last = first;
  for (const JournalEntry& entry : journal.entries) last = std::max(last, entry.position);
  span->assign(size_t{last - first + 1} * kRecordSize, 0);
  Result result = seekFile(data, static_cast<int32_t>(first * kRecordSize), 0);
  uint32_t done = 0;
  if (result == rc::ok) {
    result = readWithRetry(data, span->data(), static_cast<uint32_t>(span->size()), &done);
  }
  return result;
}

// Writes `images` at consecutive positions from `position` with one write.
Result writeRun(Handle data, uint32_t position, const std::vector<uint8_t>& images) {
  Result result = seekFile(data, static_cast<int32_t>(position * kRecordSize), 0);
  uint32_t done = 0;
  if (result == rc::ok) {
    result = writeWithRetry(data, images.data(), static_cast<uint32_t>(images.size()), &done);
  }
  if (result == rc::ok && done != images.size()) result = rc::diskFull;
  return result;
}

// Writes `after` (or `before`) of each entry whose disk image is `from`,
// joining neighbouring positions into one write.
Result writeImages(Handle data, const SortJournal& journal, const std::vector<Holds>& held,
                   Holds from, bool toAfter) {
  std::vector<uint8_t> run;
  uint32_t runStart = 0;
  for (size_t k = 0; k < journal.entries.size(); ++k) {
    const JournalEntry& entry = journal.entries[k];
    if (held[k] != from) continue;
    if (!run.empty() && entry.position != runStart + run.size() / kRecordSize) {
      if (Result result = writeRun(data, runStart, run); result != rc::ok) return result;
      run.clear();
    }
    if (run.empty()) runStart = entry.position;
    const RecordImage& image = toAfter ? entry.after : entry.before;
    run.insert(run.end(), image.begin(), image.end());
  }
  return run.empty() ? rc::ok : writeRun(data, runStart, run);
}

uint32_t firstPosition(const SortJournal& journal) {
  uint32_t first = journal.entries.empty() ? 0 : journal.entries[0].position;
  for (const JournalEntry& entry : journal.entries) first = std::min(first, entry.position);
  return first;
}

}  // namespace

ApplyOutcome applySortJournal(Handle data, const SortJournal& journal, Result* error) {
  *error = rc::ok;
  if (journal.entries.empty()) return ApplyOutcome::completed;
  uint32_t first = firstPosition(journal);
  std::vector<uint8_t> span;
  if ((*error = readSpan(data, journal, first, &span)) != rc::ok) return ApplyOutcome::failed;
  std::vector<Holds> held;
  bool intact = true;
  for (const JournalEntry& entry : journal.entries) {
    held.push_back(imageHeld(&span[size_t{entry.position - first} * kRecordSize], entry));
    if (held.back() == Holds::other) intact = false;
  }
  *error = intact ? writeImages(data, journal, held, Holds::before, true)
                  : writeImages(data, journal, held, Holds::after, false);
  if (*error == rc::ok) *error = flushFile(data);
  if (*error != rc::ok) return ApplyOutcome::failed;
  return intact ? ApplyOutcome::completed : ApplyOutcome::undone;
}

}  // namespace brv
