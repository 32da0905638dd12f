/*
 * Counts the lines it writes and, after a full page, lets one key or the end of the input decide
 * whether the caller goes on.
 */
#include "arealink/paged_listing.h"

#include "arealink/answers.h"
#include "lib/console.h"
#include "lib/shown_text.h"

namespace brv {

// Lines come from the host's files: shown, never sent raw.
bool PagedListing::write(const std::string& line) {
  writeLine(shownText(line));
  if (++lines_ < kPageLines) return true;
  // Reset before the answer is read, so the next page again has 23 lines.
  lines_ = 0;
  writeLine("- - - - - - -  PRESS ENTER TO CONTINUE, ESC TO QUIT  - - - - - - -");
  char key[kKeyAnswer + 1];
  if (!readPlain(key, kKeyAnswer)) {
    inputEnded_ = true;
    return false;
  }
  return key[0] != kEsc;
}

void writeEndOfList() {
  writeLine("- - - - - - -   E N D   O F   L I S T   - - - - - - -");
  blankLine();
}

}  // namespace brv
