/*
 * Runs the menu loop and the serial prompt that leads into the editor. Each pass begins in
 * showMenu, which clears the marks of an open record, so input that ends at the menu is not
 * reported as lost changes. The commands that read further input tell the loop through `goOn`
 * whether it ended.
 */
#include "arealink/main_menu.h"

#include "arealink/answers.h"
#include "arealink/listings.h"
#include "arealink/record_editor.h"
#include "arealink/report.h"
#include "arealink/serial_number.h"
#include "lib/colour.h"
#include "lib/console.h"

namespace brv {

namespace {

constexpr char kBell = 7;

void showMenu(Session& session) {
  session.pendingChanges = 0;
  session.recordOpen = false;
  // The first menu follows the banner of runAreaLink; clearing the screen again would wipe out the
  // start-up warnings printed since.
  if (!session.firstMenu) showBanner();
  session.firstMenu = false;
  colour(kYellow);
  writeLine("C - Toggle Color On/Off");
  writeLine("E - Edit Record");
  writeLine("P - Print Database");
  writeLine("Q - Quit Program");
  blankLine();
  writeText("Choice (C,E,P,Q) => ");
}

// After E: a serial number to edit, or one of the two listings. `leave`
// goes back to the menu.
Next serialPrompt(Session& session) {
  for (;;) {
    writeLine("Enter Serial# or [A]nchor.brv contents, or [M]apSerial#'s");
    writeText("10-digit Serial# to create/edit => ");
    char answer[kSerialAnswer + 1];
    if (!readTyped(answer, kSerialAnswer)) return Next::inputEnded;
    // The first letter alone decides, so "anchor" also lists ANCHOR.BRV. Serial numbers fall
    // through to the last branch with their blanks already removed.
    char choice = choiceOf(answer);
    if (choice == 0) return Next::leave;
    bool listed = true;
    if (choice == 'A') {
      listed = showRemoteSystemList(session);
    } else if (choice == 'M') {
      listed = showMappedSerials(session);
    } else {
      uint32_t serial = 0;
      SerialCheck check = parseSerialNumber(answer, &serial);
      // A serial below the smallest goes back to the menu, while one of the wrong length is asked
      // for again.
      if (check == SerialCheck::tooSmall) return Next::leave;
      if (check == SerialCheck::accepted) return editRecord(session, serial);
      writeLine("Serial # must be 10 digits in length!");
    }
    if (!listed) return Next::inputEnded;
  }
}

}  // namespace

MenuEnd runMainMenu(Session& session) {
  for (;;) {
    showMenu(session);
    char answer[kKeyAnswer + 1];
    if (!readChoice(answer, kKeyAnswer)) return MenuEnd::inputEnded;
    bool goOn = true;
    switch (choiceOf(answer)) {
      case 'C':
        setColourSwitch(!colourSwitch());
        break;
      case 'E':
        goOn = serialPrompt(session) != Next::inputEnded;
        break;
      case 'P':
        goOn = printReport(session);
        break;
      case 'Q':
        return MenuEnd::quit;
      default:
        writeChar(kBell);
        break;
    }
    if (!goOn) return MenuEnd::inputEnded;
  }
}

}  // namespace brv
