/*
 * Prints the editor's console lists page by page: each line goes through a PagedListing, whose
 * answer is handed back to the source of the lines, so that Esc or the end of the input stops the
 * reading as well. `complete` keeps that last answer, and the end line follows only a list that
 * was not broken off. Esc still counts as success; false is kept for input that has ended.
 */
#include "arealink/listings.h"

#include "arealink/answers.h"
#include "arealink/message_bases.h"
#include "arealink/paged_listing.h"
#include "lib/console.h"

namespace brv {

bool showRemoteSystemList(Session& session) {
  if (!session.remotes.available()) {
    writeLine("File \"ANCHOR.BRV\" not found!");
    pause();
    return true;
  }
  clearScreen();
  PagedListing listing;
  bool complete = true;
  session.remotes.forEachLine([&](const char* line) {
    complete = listing.write(line);
    return complete;
  });
  if (complete) writeEndOfList();
  return !listing.inputEnded();
}

bool showMappedSerials(Session& session) {
  if (session.map.recordCount() == 0) {
    writeLine("RMAIL.MAP file is empty!");
    pause();
    return true;
  }
  PagedListing listing;
  bool complete = true;
  session.map.readRecordsInOrder([&](const RemoteMailMap& record) {
    // Each serial starts a fresh search of ANCHOR.BRV from its first line; a serial without an
    // entry, or a missing list, still gives a line.
    complete = listing.write(session.remotes.listingLine(record.serialNumber));
    return complete;
  });
  if (complete) writeEndOfList();
  return !listing.inputEnded();
}

bool showMessageBases() {
  PagedListing listing;
  bool complete = true;
  Result error = rc::ok;
  BaseListing outcome = messageBaseNames(
      [&](uint32_t base, const std::string& name) {
        complete = listing.write(
            formatText("MsgBase %lu: \"%s\"", static_cast<unsigned long>(base), name.c_str()));
        return complete;
      },
      &error);
  if (outcome != BaseListing::listed) {
    writeLine(outcome == BaseListing::fileMissing
                  ? std::string("MSGBASE.BRV file not found")
                  : formatText("Error %u opening MSGBASE.BRV", error.code()));
    pause();
    return true;
  }
  if (!complete) return !listing.inputEnded();
  writeText(
      "- - - - - - -   E N D   O F   L I S T   - - - - - - -  Press Any "
      "Key...");
  char key[kKeyAnswer + 1];
  // With exactly 23 defined bases the operator answers twice: the page prompt after the 23rd line,
  // then this one.
  return readPlain(key, kKeyAnswer);
}

}  // namespace brv
