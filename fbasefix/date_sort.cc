/*
 * Sorts an open data file by reading its whole records into memory, working out the final order
 * from their 16-bit keys, and only then touching the disk. The writing runs under a lock on the
 * span of changed positions: the journal is finished before the first record goes out and removed
 * after the records are flushed. A failure before that point leaves the file as it was, while a
 * failure during the writing keeps the journal.
 */
#include "fbasefix/date_sort.h"

#include <vector>

#include "fbasefix/exchange_replay.h"
#include "fbasefix/journal_apply.h"
#include "fbasefix/rewrite_lock.h"
#include "fbasefix/sort_journal.h"
#include "fbasefix/sort_messages.h"
#include "fbasefix/sorted_layout.h"
#include "fbasefix/sorted_rewrite.h"
#include "lib/file_access.h"

namespace brv {
namespace {

SortResult stopped(SortResult::Kind kind, SortResult::Step step, Result error) {
  SortResult result;
  result.kind = kind;
  result.step = step;
  result.error = error;
  return result;
}

Result readRecords(Handle data, uint32_t n, std::vector<RecordImage>* images) {
  images->resize(n);
  uint32_t done = 0;
  Result result = readAtWithRetry(data, 0, images->data(), n * kRecordSize, &done);
  // A read that ends early without an error counts as a failure too, or the images past `done`
  // would be sorted as if they were records.
  if (result == rc::ok && done != n * kRecordSize) result = rc::generalFailure;
  return result;
}

// The records changed on disk since they were read: the full rewrite
// carries the host's edits with their records, from the journal in memory.
SortResult rewriteCarryingEdits(Handle data, const SortedLayout& layout, HeldJournal* held) {
  ApplyResult applied = applySortJournal(data, layout.journal(), held, CutWrites::impossible);
  if (applied.outcome == ApplyOutcome::failed) {
    return stopped(SortResult::Kind::failed, SortResult::Step::write, applied.error);
  }
  SortResult result;
  // Any outcome other than failed or undone keeps the default kind, sorted.
  if (applied.outcome == ApplyOutcome::undone) result.kind = SortResult::Kind::abandoned;
  result.changed = applied.placesChanged;
  return result;
}

// Under the rewrite lock: the journal, then the records, then the journal
// goes.
SortResult writeSorted(Handle data, const std::string& dataPath, const SortedLayout& layout,
                       uint32_t changedPositions) {
  // The span includes both ends: changes at positions 3 to 7 lock 7 - 3 + 1 = 5 records. The
  // caller has already returned when no position changed. The lock is held until this function
  // returns, so it also covers the journal's removal.
  RecordsLocked lock(data, layout.firstChange(), layout.lastChange() - layout.firstChange() + 1);
  if (lock.result() != rc::ok) {
    return stopped(SortResult::Kind::notSorted, SortResult::Step::lock, lock.result());
  }
  HeldJournal held;
  {
    JournalFile file;
    Result error = file.create(sortJournalPath(dataPath));
    if (error == rc::ok) layout.writeJournalEntries(&file);
    // The result of writing the entries is not looked at by itself; finish decides whether the
    // journal is usable and hands it over to `held`, which outlives this block.
    if (error == rc::ok) error = file.finish(&held);
    if (error != rc::ok) {
      return stopped(SortResult::Kind::notSorted, SortResult::Step::journal, error);
    }
  }
  Result error = rc::ok;
  RewriteOutcome outcome = writeSortedLayout(data, layout, &error);
  SortResult result;
  result.changed = changedPositions;
  if (outcome == RewriteOutcome::changedOnDisk) result = rewriteCarryingEdits(data, layout, &held);
  // The flush must come before the journal is removed: once the journal is gone, nothing could
  // complete records that had not reached the disk. A failed flush therefore counts as a failed
  // write and keeps the journal.
  if (outcome == RewriteOutcome::written && (error = flushFile(data)) != rc::ok) {
    outcome = RewriteOutcome::failed;
  }
  if (outcome == RewriteOutcome::failed) {
    result = stopped(SortResult::Kind::failed, SortResult::Step::write, error);
  }
  if (result.kind == SortResult::Kind::failed) {
    // Kept for the next run, which completes the sort; a failed write of
    // it is reported with the sort's failure.
    held.handle.abandon();
    return result;
  }
  result.journalLeft = removeHeldJournal(&held);
  return result;
}

}  // namespace

SortResult dateSort(Handle data, const std::string& dataPath) {
  // The division drops a partial record at the end: 5404 bytes of 180-byte records give 30, and
  // the last 4 bytes are neither read nor sorted.
  uint32_t n = openFileSize(data) / kRecordSize;
  if (n < 2) return {};
  printBuildingTables();
  std::vector<RecordImage> images;
  if (Result error = readRecords(data, n, &images); error != rc::ok) {
    return stopped(SortResult::Kind::notSorted, SortResult::Step::read, error);
  }
  std::vector<uint16_t> keys(n);
  for (uint32_t i = 0; i < n; ++i) keys[i] = recordSortKey(images[i]);
  printSorting();
  SortPlan plan = replayExchanges(keys);
  // Swapping with an empty vector gives the key table's memory back, which clear() need not do;
  // the plan holds what is still needed.
  std::vector<uint16_t>().swap(keys);
  printCountdown(n);
  printSortEnd(plan.changedPositions);
  if (plan.changedPositions == 0) return {};
  SortedLayout layout(images, plan);
  return writeSorted(data, dataPath, layout, plan.changedPositions);
}

}  // namespace brv
