#include "fbasefix/sort_recovery.h"

#include "fbasefix/journal_apply.h"
#include "fbasefix/sort_journal.h"
#include "platform/file_names.h"
#include "platform/files.h"

namespace brv {

Recovery recoverSortJournal(const std::string& dataPath, Result* error) {
  std::string journalPath = sortJournalPath(dataPath);
  SortJournal journal;
  switch (readSortJournal(journalPath, &journal, error)) {
    case JournalState::absent:
      *error = rc::ok;
      return Recovery::none;
    case JournalState::unreadable:
      return Recovery::failed;
    case JournalState::inUse:
      *error = rc::ok;
      return Recovery::inUse;
    case JournalState::torn:
      *error = deleteFile(journalPath);
      return *error == rc::ok ? Recovery::discarded : Recovery::failed;
    case JournalState::complete:
      break;
  }
  Handle data = kNoFile;
  if ((*error = openFile(dataPath, sharedExisting, &data)) != rc::ok) return Recovery::failed;
  ApplyOutcome outcome = applySortJournal(data, journal, error);
  closeFile(data);
  if (outcome == ApplyOutcome::failed) return Recovery::failed;
  if ((*error = deleteFile(journalPath)) != rc::ok) return Recovery::failed;
  return outcome == ApplyOutcome::completed ? Recovery::completed : Recovery::undone;
}

}  // namespace brv
