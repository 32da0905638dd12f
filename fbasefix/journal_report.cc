/*
 * Takes the listed data files one by one through sort journal recovery and tells the console and
 * the log what came of it. The first failed recovery or log write ends the pass with false,
 * leaving later files untried.
 */
#include "fbasefix/journal_report.h"

#include "fbasefix/sort_recovery.h"
#include "lib/console.h"
#include "lib/shown_text.h"

namespace brv {
namespace {

// The undone text takes a path and a count, the others a path alone; the caller's arguments must
// match. Null means there is nothing to report.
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

bool recoverInterruptedSorts(BaseList* bases, const RunFiles& files) {
  for (std::string& dataPath : *bases) {
    if (dataPath.empty()) continue;
    Result error = rc::ok;
    uint32_t placesChanged = 0;
    Recovery outcome = recoverSortJournal(dataPath, &error, &placesChanged);
    if (outcome == Recovery::failed) {
      printText("\a Error %u recovering the sort journal of \"%s\"\r\n", error,
                shownText(dataPath).c_str());
      return false;
    }
    if (const char* line = recoveryLine(outcome)) {
      std::string text = outcome == Recovery::undone
                             ? formatText(line, dataPath.c_str(), placesChanged)
                             : formatText(line, dataPath.c_str());
      // Passed as an argument, not as the format, since a path may contain a percent sign.
      printText("%s\r\n", text.c_str());
      files.log(text);
      if (files.failed()) return false;
    }
    // Emptied only after the text was built from it. The element stays, so the other bases keep
    // their index.
    if (outcome == Recovery::inUse) dataPath.clear();
  }
  return true;
}

}  // namespace brv
