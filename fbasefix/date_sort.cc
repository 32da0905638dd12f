/*
 * Sorts the records of an open data file by date with one read and one journaled round of writes.
 * The whole file is loaded, each record yields a 16-bit key, and the exchange sort is replayed on
 * those keys alone. The resulting plan becomes a journal of new record bytes, which is written
 * before the data file is touched and removed once the records are in place. That order must stay,
 * since the journal is what a later run has to work from.
 */
#include "fbasefix/date_sort.h"

#include <cstring>
#include <vector>

#include "fbasefix/exchange_replay.h"
#include "fbasefix/journal_apply.h"
#include "fbasefix/sort_journal.h"
#include "fbasefix/sort_messages.h"
#include "lib/file_access.h"
#include "platform/file_names.h"

namespace brv {
namespace {

SortResult failure(SortResult::Step step, Result error) {
  SortResult result;
  result.kind = SortResult::Kind::failed;
  result.step = step;
  result.error = error;
  return result;
}

// Fills `images` with the first n records. A read that ends early counts as a failure, because the
// missing images would otherwise be sorted as if they were records.
[[nodiscard]] Result readRecords(Handle data, uint32_t n, std::vector<RecordImage>* images) {
  images->resize(n);
  Result result = seekFile(data, 0, 0);
  uint32_t done = 0;
  if (result == rc::ok) result = readWithRetry(data, images->data(), n * kRecordSize, &done);
  if (result == rc::ok && done != n * kRecordSize) result = rc::generalFailure;
  return result;
}

// The journal of the replayed sort: every position whose bytes change.
// A record that took part in any exchange carries its new position's low
// byte, as each exchange rewrote it.
SortJournal journalOf(const std::vector<RecordImage>& images, const SortPlan& plan) {
  SortJournal journal;
  journal.recordCount = static_cast<uint32_t>(images.size());
  // entryAt[p]: the entry of position p; kNoEntry where its bytes stay.
  constexpr uint32_t kNoEntry = 0xFFFFFFFFu;
  std::vector<uint32_t> entryAt(images.size(), kNoEntry);
  journal.entries.reserve(plan.changedPositions);
  for (uint32_t p = 0; p < images.size(); ++p) {
    JournalEntry entry;
    entry.position = p;
    entry.before = images[p];
    entry.after = images[plan.origin[p]];
    // Byte 0 holds the low byte of the record's position: a record moved to position 300 gets 44.
    if (plan.moved[plan.origin[p]]) entry.after[0] = static_cast<uint8_t>(p);
    if (entry.after == entry.before) continue;
    entryAt[p] = static_cast<uint32_t>(journal.entries.size());
    journal.entries.push_back(entry);
  }
  // Each entry brings the record of the position it came from.
  journal.sources.reserve(journal.entries.size());
  // This needs its own pass, since a record may come from a later position whose entry index is
  // not known in the loop above. The source is kNoEntry when that position keeps its bytes.
  for (const JournalEntry& entry : journal.entries)
    journal.sources.push_back(entryAt[plan.origin[entry.position]]);
  return journal;
}

SortResult writeSorted(Handle data, const std::string& dataPath, const SortJournal& journal) {
  HeldJournal held;
  if (Result error = writeSortJournal(sortJournalPath(dataPath), journal, &held); error != rc::ok) {
    return failure(SortResult::Step::journal, error);
  }
  ApplyResult applied = applySortJournal(data, journal, &held, CutWrites::impossible);
  if (applied.outcome == ApplyOutcome::failed) {
    (void)closeFile(held.handle);  // kept for the next run
    return failure(SortResult::Step::write, applied.error);
  }
  (void)removeHeldJournal(&held);  // the sort itself is done
  SortResult result;
  // An undone cycle still lets other cycles stand, so `changed` counts only the places that did
  // change.
  if (applied.outcome == ApplyOutcome::undone) result.kind = SortResult::Kind::abandoned;
  result.changed = static_cast<uint16_t>(applied.placesChanged);
  return result;
}

}  // namespace

SortResult dateSort(Handle data, const std::string& dataPath) {
  // The division drops a partial record at the end, which is neither read nor written.
  uint32_t n = openFileSize(data) / kRecordSize;
  if (n < 2) return {};
  if (n > kSortRecordLimit) {
    printSortLimit();
    return {};
  }
  printBuildingTables();
  std::vector<RecordImage> images;
  if (Result error = readRecords(data, n, &images); error != rc::ok) {
    return failure(SortResult::Step::read, error);
  }
  std::vector<uint16_t> keys(n);
  for (uint32_t i = 0; i < n; ++i) keys[i] = recordSortKey(images[i]);
  printSorting();
  SortPlan plan = replayExchanges(keys);
  printCountdown(n);
  printSortEnd(plan.changedPositions);
  if (plan.changedPositions == 0) return {};
  SortResult result = writeSorted(data, dataPath, journalOf(images, plan));
  // The plan's count replaces the one from the journal run: it leaves out records that came back
  // to their place and had only byte 0 rewritten.
  if (result.kind == SortResult::Kind::sorted) {
    result.changed = static_cast<uint16_t>(plan.changedPositions);
  }
  return result;
}

}  // namespace brv
