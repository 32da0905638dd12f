#include "fbasefix/journal_apply.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "fbasefix/journal_cycles.h"
#include "fbasefix/journal_holds.h"
#include "fbasefix/rewrite_lock.h"
#include "fbasefix/span_rewrite.h"
#include "lib/file_access.h"

namespace brv {
namespace {

// Times the cycles are worked out again while the host keeps changing the
// records just before they are written.
constexpr int kAttempts = 16;

// Edits carried to a new place: position to image.
using Carried = std::unordered_map<uint32_t, RecordImage>;

// One attempt: what each entry is to hold, worked out from the span.
struct Plan {
  std::vector<Holds> held;
  std::vector<bool> undo;  // per cycle
  std::vector<RecordImage> images;
  std::vector<uint32_t> copiedFrom;
};

uint32_t lastPosition(const SortJournal& journal) {
  uint32_t last = 0;
  for (const JournalEntry& entry : journal.entries) last = std::max(last, entry.position);
  return last;
}

uint32_t firstPosition(const SortJournal& journal) {
  uint32_t first = UINT32_MAX;
  for (const JournalEntry& entry : journal.entries) first = std::min(first, entry.position);
  return first;
}

// What entry k is chosen from: its own record on disk and that of its
// partner, the entry its record comes from (finishing) or goes to (taking
// back).
struct Choice {
  const JournalEntry& entry;
  const uint8_t* onDisk;
  Holds here;
  const uint8_t* partnerOnDisk;
  uint32_t partnerPosition;
  Holds partner;
};

void take(const uint8_t* image, uint8_t positionByte, uint32_t from, Plan* plan, size_t k) {
  std::memcpy(plan->images[k].data(), image, kRecordSize);
  plan->images[k][0] = positionByte;
  plan->copiedFrom[k] = from;
}

// Finished: the record coming to the entry in its newest form. An edit of
// that record where it still stood (or where its old copy still stands)
// goes with it; else a host's edit here, or the edit carried here before,
// stays.
void finish(const Choice& c, Plan* plan, size_t k) {
  if (c.here == Holds::editedAfter || (c.here == Holds::ours && c.partner != Holds::editedBefore)) {
    take(c.onDisk, c.onDisk[0], kNoPosition, plan, k);
  } else if (c.partner == Holds::editedBefore) {
    take(c.partnerOnDisk, c.entry.after[0], c.partnerPosition, plan, k);
  } else {
    take(c.entry.after.data(), c.entry.after[0], kNoPosition, plan, k);
  }
}

// Taken back: the record that stood here, where the sort put another; an
// edit carried away comes back with it. A host's edit or another record is
// left as it is.
void takeBack(const Choice& c, Plan* plan, size_t k) {
  if (c.here != Holds::after && c.here != Holds::ours) {
    take(c.onDisk, c.onDisk[0], kNoPosition, plan, k);
  } else if (c.partner == Holds::ours) {
    take(c.partnerOnDisk, c.entry.before[0], c.partnerPosition, plan, k);
  } else {
    take(c.entry.before.data(), c.entry.before[0], kNoPosition, plan, k);
  }
}

void choose(const SortJournal& journal, const JournalCycles& cycles, const RecordSpan& span,
            size_t k, Plan* plan) {
  bool undo = plan->undo[cycles.cycle[k]];
  size_t partner = undo ? cycles.dest[k] : cycles.source[k];
  const JournalEntry& entry = journal.entries[k];
  uint32_t partnerPosition = journal.entries[partner].position;
  Choice choice{entry,           span.at(entry.position), plan->held[k], span.at(partnerPosition),
                partnerPosition, plan->held[partner]};
  undo ? takeBack(choice, plan, k) : finish(choice, plan, k);
}

Plan planOf(const SortJournal& journal, const JournalCycles& cycles, const RecordSpan& span,
            const Carried& carried, CutWrites cuts) {
  size_t n = journal.entries.size();
  Plan plan;
  for (const JournalEntry& entry : journal.entries) {
    auto ours = carried.find(entry.position);
    plan.held.push_back(imageHeld(span.at(entry.position), entry,
                                  ours == carried.end() ? nullptr : &ours->second, cuts));
  }
  // A journal that is no rearrangement keeps the all-or-nothing rule: an
  // edit of a record not yet moved takes it back too.
  plan.undo.assign(cycles.count, false);
  for (size_t k = 0; k < n; ++k) {
    if (plan.held[k] == Holds::other ||
        (!cycles.rearranged && plan.held[k] == Holds::editedBefore)) {
      plan.undo[cycles.cycle[k]] = true;
    }
  }
  plan.images.resize(n);
  plan.copiedFrom.assign(n, kNoPosition);
  for (size_t k = 0; k < n; ++k) choose(journal, cycles, span, k, &plan);
  return plan;
}

// The writes the plan makes, in ascending position, and the journal's
// writes section for them: those the entries do not describe, and edits
// carried earlier that still stand.
std::vector<SpanWrite> writesOf(const SortJournal& journal, const RecordSpan& span,
                                const Plan& plan, Carried* carried,
                                std::vector<PlannedWrite>* listed) {
  std::vector<SpanWrite> writes;
  Carried next;
  auto list = [&](uint32_t position, const uint8_t* old, const RecordImage& image) {
    PlannedWrite write;
    write.position = position;
    std::memcpy(write.old.data(), old, kRecordSize);
    write.image = image;
    listed->push_back(write);
    next[position] = image;
  };
  for (size_t k = 0; k < journal.entries.size(); ++k) {
    const JournalEntry& entry = journal.entries[k];
    const uint8_t* onDisk = span.at(entry.position);
    const RecordImage& image = plan.images[k];
    if (std::memcmp(image.data(), onDisk, kRecordSize) == 0) {
      // An edit carried here before that stays is listed again as made.
      if (plan.held[k] == Holds::ours && carried->count(entry.position)) {
        list(entry.position, onDisk, image);
      }
      continue;
    }
    writes.push_back({entry.position, image.data(), plan.copiedFrom[k]});
    if (!describedByEntry(entry, onDisk, image.data())) list(entry.position, onDisk, image);
  }
  *carried = std::move(next);
  std::sort(writes.begin(), writes.end(),
            [](const SpanWrite& a, const SpanWrite& b) { return a.position < b.position; });
  return writes;
}

// The writes a killed run had listed: each not yet made, or cut off inside
// its record, is made now (it is listed already); one the host overwrote
// since is left.
Result finishListedWrites(Handle data, const SortJournal& journal, RecordSpan* span,
                          Carried* carried) {
  for (const PlannedWrite& write : journal.inProgress) {
    if (write.position < span->first || write.position >= span->first + span->count) continue;
    uint8_t* onDisk = span->bytes.data() + size_t{write.position - span->first} * kRecordSize;
    bool pending = std::memcmp(onDisk, write.old.data(), kRecordSize) == 0 ||
                   cutShort(onDisk, write.old, write.image);
    if (pending) {
      uint32_t done = 0;
      Result result = writeAtWithRetry(data, write.position * kRecordSize, write.image.data(),
                                       kRecordSize, &done);
      if (result == rc::ok && done != kRecordSize) result = rc::diskFull;
      if (result != rc::ok) return result;
      std::memcpy(onDisk, write.image.data(), kRecordSize);
    }
    if (std::memcmp(onDisk, write.image.data(), kRecordSize) == 0) {
      (*carried)[write.position] = write.image;
    }
  }
  return rc::ok;
}

uint32_t placesChanged(const SortJournal& journal, const JournalCycles& cycles, const Plan& plan) {
  uint32_t changed = 0;
  for (size_t k = 0; k < journal.entries.size(); ++k) {
    const JournalEntry& entry = journal.entries[k];
    if (plan.undo[cycles.cycle[k]]) continue;
    changed += std::memcmp(entry.before.data() + 1, entry.after.data() + 1, kRecordSize - 1) != 0;
  }
  return changed;
}

ApplyResult failedWith(Result error) {
  ApplyResult result;
  result.outcome = ApplyOutcome::failed;
  result.error = error;
  return result;
}

}  // namespace

ApplyResult applySortJournal(Handle data, const SortJournal& journal, HeldJournal* held,
                             CutWrites cuts) {
  if (journal.entries.empty()) return {};
  uint32_t first = firstPosition(journal);
  uint32_t count = lastPosition(journal) - first + 1;
  RecordsLocked lock(data, first, count);
  if (lock.result() != rc::ok) return failedWith(lock.result());
  JournalCycles cycles = cyclesOf(journal);
  Carried carried;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    RecordSpan span;
    Result error = readRecordSpan(data, first, count, &span);
    if (error == rc::ok && attempt == 0) error = finishListedWrites(data, journal, &span, &carried);
    if (error != rc::ok) return failedWith(error);
    Plan plan = planOf(journal, cycles, span, carried, cuts);
    std::vector<PlannedWrite> listed;
    std::vector<SpanWrite> writes = writesOf(journal, span, plan, &carried, &listed);
    if ((error = recordWritesInProgress(held, listed)) != rc::ok) return failedWith(error);
    SpanOutcome outcome = writeWhereUnchanged(data, span, writes, &error);
    if (outcome == SpanOutcome::failed) return failedWith(error);
    if (outcome == SpanOutcome::changed) continue;
    if ((error = flushFile(data)) != rc::ok) return failedWith(error);
    ApplyResult result;
    bool undone = std::find(plan.undo.begin(), plan.undo.end(), true) != plan.undo.end();
    result.outcome = undone ? ApplyOutcome::undone : ApplyOutcome::completed;
    result.placesChanged = placesChanged(journal, cycles, plan);
    return result;
  }
  return failedWith(rc::sharingViolation);
}

}  // namespace brv
