#include "fbasefix/sort_recovery.h"

#include "fbasefix/journal_apply.h"
#include "fbasefix/sort_journal.h"
#include "lib/console.h"
#include "lib/shown_text.h"
#include "platform/file_names.h"
#include "platform/files.h"
#include "platform/owned_file.h"

namespace brv {
namespace {

// Works through a whole journal that `held` keeps locked; removes it when
// the data file is done, its close too: a journal kept lets the next run
// work through it again.
Recovery applyHeld(const std::string& dataPath, const SortJournal& journal, HeldJournal* held,
                   Result* error, uint32_t* placesChanged) {
  OwnedFile data;
  if ((*error = data.open(dataPath, sharedExisting)) != rc::ok) return Recovery::failed;
  data.markWritten();
  ApplyResult applied = applySortJournal(data.get(), journal, held, CutWrites::possible);
  Result closed = data.close();
  *error = applied.error;
  if (applied.outcome == ApplyOutcome::failed) return Recovery::failed;
  if ((*error = closed) != rc::ok) return Recovery::failed;
  if (placesChanged != nullptr) *placesChanged = applied.placesChanged;
  if ((*error = removeHeldJournal(held)) != rc::ok) return Recovery::failed;
  return applied.outcome == ApplyOutcome::completed ? Recovery::completed : Recovery::undone;
}

const char* recoveryLine(Recovery outcome) {
  switch (outcome) {
    case Recovery::completed:
      return "Sort journal of \"%s\" found: the interrupted sort was completed.";
    case Recovery::undone:
      return "Sort journal of \"%s\" found: records had changed on disk, the interrupted sort "
             "was undone where they stood and completed elsewhere; %u record positions changed - "
             "File numbers have changed!";
    case Recovery::discarded:
      return "Sort journal of \"%s\" found: it was never completed and is removed; the data "
             "file was not touched.";
    case Recovery::inUse:
      return "Data file \"%s\" is being sorted by another run - left alone.";
    default:
      return nullptr;
  }
}

}  // namespace

Recovery recoverSortJournal(const std::string& dataPath, Result* error, uint32_t* placesChanged) {
  SortJournal journal;
  HeldJournal held;
  Recovery outcome = Recovery::failed;
  switch (readSortJournal(sortJournalPath(dataPath), &journal, &held, error)) {
    case JournalState::absent:
      return Recovery::none;
    case JournalState::unreadable:
      return Recovery::failed;
    case JournalState::inUse:
      *error = rc::ok;
      return Recovery::inUse;
    case JournalState::torn:
      // Removed under its lock: a run that is still writing it holds the
      // lock, and one that has just made it checks the name once it has.
      *error = removeHeldJournal(&held);
      return *error == rc::ok ? Recovery::discarded : Recovery::failed;
    case JournalState::complete:
      outcome = applyHeld(dataPath, journal, &held, error, placesChanged);
      break;
  }
  // A journal still held is kept for the next run; a failed write of it
  // is the failure the caller reports.
  if (outcome == Recovery::failed) held.handle.abandon();
  return outcome;
}

bool recoverInterruptedSorts(BaseList* bases, const RunFiles& files) {
  for (std::string& dataPath : *bases) {
    if (dataPath.empty()) continue;
    Result error = rc::ok;
    uint32_t placesChanged = 0;
    Recovery outcome = recoverSortJournal(dataPath, &error, &placesChanged);
    if (outcome == Recovery::failed) {
      printText("\a Error %u recovering the sort journal of \"%s\"\r\n", error.code(),
                shownText(dataPath).c_str());
      return false;
    }
    if (const char* line = recoveryLine(outcome)) {
      std::string text = outcome == Recovery::undone
                             ? formatText(line, dataPath.c_str(), placesChanged)
                             : formatText(line, dataPath.c_str());
      printText("%s\r\n", text.c_str());
      files.log(text);
      if (files.failed()) return false;
    }
    if (outcome == Recovery::inUse) dataPath.clear();
  }
  return true;
}

}  // namespace brv
