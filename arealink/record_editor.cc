/*
 * Runs the editing of one record from opening to leaving. A stored record is loaded into the
 * session's work record, while a new one first has its entries filled with one default base. A
 * loop then draws half of the mappings, reads an answer and hands it to the command it names. Each
 * step answers with a Next value, and the loop goes on only while that is redraw.
 */
#include "arealink/record_editor.h"

#include <cctype>

#include "arealink/answers.h"
#include "arealink/decimal_value.h"
#include "arealink/edit_commands.h"
#include "arealink/listings.h"
#include "arealink/record_text.h"
#include "lib/colour.h"
#include "lib/console.h"

namespace brv {

namespace {

// A new record gets one default base in every entry: the one ANCHOR.BRV
// gives, or one the operator types. Neither is range-checked; the entries
// keep its low 8 bits.
Next openNewRecord(Session& session) {
  int16_t fromList = session.remotes.defaultBase(session.workRecord.serialNumber);
  // The cast through 16 unsigned bits keeps a negative list value from widening to 32 bits: -1 is
  // shown as 65535.
  uint32_t base = static_cast<uint16_t>(fromList);
  // Zero stands both for no entry and for an entry that says (0), so either way the operator is
  // asked.
  if (fromList != 0) {
    writeLine(formatText("New Record!  Default MsgBase (from ANCHOR.BRV file is %u)", base));
  } else {
    writeText("New Record!  Enter default MsgBase for Incoming Mail (0-255) => ");
    char typed[kNumberAnswer + 1];
    if (!readPlain(typed, kNumberAnswer)) return Next::inputEnded;
    base = decimalValue(typed);
  }
  // A list default of 300 is announced as 300 but stored as 44, its low 8 bits.
  session.workRecord.localBase.fill(static_cast<uint8_t>(base));
  // Creating the record counts as a change by itself, before the first command.
  ++session.pendingChanges;
  return Next::redraw;
}

Next dispatch(Session& session, char* answer) {
  char choice = choiceOf(answer);
  // An answer that begins with a digit goes on whole, since it carries the entry's number and not
  // a command letter.
  if (std::isdigit(static_cast<unsigned char>(choice))) return setOneEntry(session, answer);
  switch (choice) {
    case 'B':
      session.screenStart = 0;
      return Next::redraw;
    case 'N':
      session.screenStart = kSecondScreen;
      return Next::redraw;
    case 'F':
      return fillAll(session);
    case 'M':
      return modelOnRecord(session);
    case 'C':
      return changeSerialNumber(session);
    case 'R':
      return replaceBase(session);
    case 'S':
      return showMessageBases() ? Next::redraw : Next::inputEnded;
    case 'Q':
      return quitRecord(session);
    default:
      return Next::redraw;
  }
}

}  // namespace

void drawEditScreen(Session& session) {
  const RemoteMailMap& record = session.workRecord;
  colour(kLightGreen);
  writeLine(recordHeader(record.serialNumber, session.remotes.description(record.serialNumber)));
  blankLine();
  colour(kLightCyan);
  for (uint32_t row = 0; row < kRowsPerScreen; ++row)
    writeLine(mappingRow(record, session.screenStart + row));
  blankLine();
  colour(kLightGreen);
  writeLine(session.screenStart == 0
                ? "Enter nnn, [N]extScreen, [M]odel, [F]ill, [C]hangeSerialNumber"
                : "Enter nnn, [B]ackScreen, [M]odel, [F]ill, [C]hangeSerialNumber");
  writeText("[R]eplace, [S]howBases, [Q]uit => ");
}

Next editRecord(Session& session, uint32_t serial) {
  session.screenStart = 0;
  session.pendingChanges = 0;
  session.recordOpen = true;
  Next next = Next::redraw;
  // When the input ends at the default base prompt, the loop below is never entered and inputEnded
  // is returned.
  if (!session.map.findRecord(serial, &session.workRecord)) next = openNewRecord(session);
  // With colour off a redraw goes below the old screen, so that a message
  // written before it stays in sight.
  bool firstDraw = true;
  while (next == Next::redraw) {
    if (firstDraw || colourSwitch()) clearScreen();
    firstDraw = false;
    drawEditScreen(session);
    char answer[kNumberAnswer + 1];
    // Leaves recordOpen set; it is cleared only when a command answers leave.
    if (!readChoice(answer, kNumberAnswer)) return Next::inputEnded;
    next = dispatch(session, answer);
  }
  if (next == Next::leave) session.recordOpen = false;
  return next;
}

}  // namespace brv
