#include "fbasefix/journal_apply.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "lib/file_access.h"

namespace brv {
namespace {

// What a journal position holds on disk. A record the host rewrote keeps
// its file name: naming the file of `after` alone it is an edit of the
// record the sort moved there, naming that of `before` alone an edit of the
// record that has not moved yet. Anything else is another record.
enum class Holds { before, after, editedBefore, editedAfter, other };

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
  bool namesBefore = name == fileNameOf(entry.before.data());
  if (namesAfter != namesBefore) return namesAfter ? Holds::editedAfter : Holds::editedBefore;
  return Holds::other;
}

// The records from the first to the last journal position, read in one go;
// a file that has shrunk leaves the missing ones zero (held by no image).
[[nodiscard]] Result readSpan(Handle data, const SortJournal& journal, uint32_t first,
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
[[nodiscard]] Result writeRun(Handle data, uint32_t position, const std::vector<uint8_t>& images) {
  Result result = seekFile(data, static_cast<int32_t>(position * kRecordSize), 0);
  uint32_t done = 0;
  if (result == rc::ok) {
    result = writeWithRetry(data, images.data(), static_cast<uint32_t>(images.size()), &done);
  }
  if (result == rc::ok && done != images.size()) result = rc::diskFull;
  return result;
}

// The bytes the span read for `position`.
const uint8_t* imageAt(const uint8_t* span, uint32_t first, uint32_t position) {
  return span + size_t{position - first} * kRecordSize;
}

// For every entry, the entry whose `before` is the record its `after`
// brings (the two differ only in the position byte). False when some
// `after` matches no `before`: the journal is no plain rearrangement.
bool findSources(const SortJournal& journal, std::vector<size_t>* source) {
  auto body = [](const RecordImage& image) {
    return std::string(image.begin() + 1, image.end());
  };
  std::unordered_map<std::string, std::vector<size_t>> origins;
  for (size_t k = 0; k < journal.entries.size(); ++k) {
    origins[body(journal.entries[k].before)].push_back(k);
  }
  source->assign(journal.entries.size(), 0);
  for (size_t k = 0; k < journal.entries.size(); ++k) {
    auto found = origins.find(body(journal.entries[k].after));
    if (found == origins.end() || found->second.empty()) return false;
    (*source)[k] = found->second.back();
    found->second.pop_back();
  }
  return true;
}

// The records move round in cycles: entry k takes the record of source[k].
// Each cycle is finished or taken back as a whole, so that every record
// ends up in exactly one place; cycle[k] numbers the cycle of entry k.
std::vector<size_t> cyclesOf(const std::vector<size_t>& source, size_t* count) {
  constexpr size_t kNone = SIZE_MAX;
  std::vector<size_t> cycle(source.size(), kNone);
  *count = 0;
  for (size_t k = 0; k < source.size(); ++k) {
    if (cycle[k] != kNone) continue;
    for (size_t j = k; cycle[j] == kNone; j = source[j]) cycle[j] = *count;
    ++*count;
  }
  return cycle;
}

// The image entry k is to hold when its cycle is finished: the record
// coming to it in its newest form. An edit at k of that record stays; an
// edit the host made where the record still stood (or where its old copy
// still stands) goes with it.
const uint8_t* finishedImage(const SortJournal& journal, const std::vector<Holds>& held,
                             const std::vector<size_t>& source, const uint8_t* span,
                             uint32_t first, size_t k, RecordImage* carried) {
  const JournalEntry& entry = journal.entries[k];
  if (held[k] == Holds::editedAfter) return imageAt(span, first, entry.position);
  size_t from = source[k];
  if (held[from] != Holds::editedBefore) return entry.after.data();
  std::memcpy(carried->data(), imageAt(span, first, journal.entries[from].position), kRecordSize);
  (*carried)[0] = entry.after[0];
  return carried->data();
}

// The image entry k is to hold when its cycle is taken back: `before`
// where `after` stands; an edit or another record is left as it is.
const uint8_t* undoneImage(const JournalEntry& entry, Holds held, const uint8_t* onDisk) {
  return held == Holds::after ? entry.before.data() : onDisk;
}

// Writes the images chosen for the entries that differ from the disk,
// joining neighbouring positions into one write.
[[nodiscard]] Result writeImages(Handle data, const SortJournal& journal, const uint8_t* span,
                   uint32_t first, const std::vector<const uint8_t*>& images) {
  std::vector<uint8_t> run;
  uint32_t runStart = 0;
  for (size_t k = 0; k < journal.entries.size(); ++k) {
    uint32_t position = journal.entries[k].position;
    if (std::memcmp(images[k], imageAt(span, first, position), kRecordSize) == 0) continue;
    if (!run.empty() && position != runStart + run.size() / kRecordSize) {
      if (Result result = writeRun(data, runStart, run); result != rc::ok) return result;
      run.clear();
    }
    if (run.empty()) runStart = position;
    run.insert(run.end(), images[k], images[k] + kRecordSize);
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
  size_t n = journal.entries.size();
  std::vector<Holds> held;
  for (const JournalEntry& entry : journal.entries) {
    held.push_back(imageHeld(imageAt(span.data(), first, entry.position), entry));
  }
  // Without the cycles (a journal that is no rearrangement) all entries
  // count as one cycle, each its own source: no edit is carried, and an
  // edit of a record not yet moved takes the whole journal back.
  std::vector<size_t> source, cycle(n, 0);
  size_t cycles = 1;
  bool rearranged = findSources(journal, &source);
  if (rearranged) {
    cycle = cyclesOf(source, &cycles);
  } else {
    for (size_t k = 0; k < n; ++k) source[k] = k;
  }
  std::vector<bool> undo(cycles, false);
  for (size_t k = 0; k < n; ++k) {
    if (held[k] == Holds::other || (!rearranged && held[k] == Holds::editedBefore)) {
      undo[cycle[k]] = true;
    }
  }
  std::vector<RecordImage> carried(n);
  std::vector<const uint8_t*> images(n);
  bool undone = false;
  for (size_t k = 0; k < n; ++k) {
    const JournalEntry& entry = journal.entries[k];
    if (undo[cycle[k]]) {
      images[k] = undoneImage(entry, held[k], imageAt(span.data(), first, entry.position));
      undone = true;
    } else {
      images[k] = finishedImage(journal, held, source, span.data(), first, k, &carried[k]);
    }
  }
  *error = writeImages(data, journal, span.data(), first, images);
  if (*error == rc::ok) *error = flushFile(data);
  if (*error != rc::ok) return ApplyOutcome::failed;
  return undone ? ApplyOutcome::undone : ApplyOutcome::completed;
}

}  // namespace brv
