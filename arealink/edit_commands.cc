/*
 * Carries out the edit screen's commands on the copy of a record held in the session. Changes to
 * the entries stay in memory and raise pendingChanges until quitRecord saves them on Y. Renaming
 * is the exception: it goes to the file at once and leaves the count alone. Next tells the caller
 * how to go on, with inputEnded passed up as soon as a read fails.
 */
#include "arealink/edit_commands.h"

#include "arealink/answers.h"
#include "arealink/decimal_value.h"
#include "arealink/serial_number.h"
#include "lib/console.h"

namespace brv {

namespace {

constexpr int32_t kLastBase = 255;

bool isLocalBase(int32_t value) { return value >= 0 && value <= kLastBase; }

void warn(const char* message) {
  writeLine(message);
  pause();
}

// Asks for a serial number at `prompt` until one of 10 characters comes.
// `leave` for an empty answer, `redraw` for one below the smallest serial,
// else `*serial` is set and `*accepted` true.
Next askSerial(const char* prompt, uint32_t* serial, bool* accepted) {
  *accepted = false;
  for (;;) {
    writeText(prompt);
    // The limit of 11 is one more than the ten digits required, so a surplus digit can reach the
    // length check.
    char answer[kSerialAnswer + 1];
    if (!readTyped(answer, kSerialAnswer)) return Next::inputEnded;
    // This call also strips the blanks from `answer`, so it has to come before parseSerialNumber.
    if (choiceOf(answer) == 0) return Next::leave;
    SerialCheck check = parseSerialNumber(answer, serial);
    // A serial that is too small and an accepted one both give `redraw`; callers must test
    // `accepted` to tell them apart.
    if (check == SerialCheck::tooSmall) return Next::redraw;
    if (check == SerialCheck::accepted) {
      *accepted = true;
      return Next::redraw;
    }
    writeLine("Serial # must be 10 digits in length!");
  }
}

// One of Replace's two numbers; `*value` is -1 when out of range.
Next askReplaceBase(const char* prompt, int32_t* value) {
  writeText(prompt);
  char answer[kNumberAnswer + 1];
  if (!readTyped(answer, kNumberAnswer)) return Next::inputEnded;
  blankLine();
  if (choiceOf(answer) == 0) return Next::leave;
  *value = signedDecimalValue(answer);
  // The -1 marks a refused number, since `redraw` is returned for good and bad numbers alike.
  if (!isLocalBase(*value)) {
    warn("Range is 0 to 255");
    *value = -1;
  }
  return Next::redraw;
}

}  // namespace

Next setOneEntry(Session& session, const char* answer) {
  int32_t base = signedDecimalValue(answer);
  int32_t first = static_cast<int32_t>(session.screenStart);
  // With screenStart 128 the accepted bases are 128 to 255, so 5 is refused there. The test also
  // keeps `base` a valid index for the assignment below.
  if (base < first || base > first + 127) {
    warn(first == 0 ? "Range is 0 to 127 for this screen" : "Range is 128 to 255 for this screen");
    return Next::redraw;
  }
  writeLine(formatText("Incoming mail from MsgBase %u of serial# %lu", static_cast<unsigned>(base),
                       static_cast<unsigned long>(session.workRecord.serialNumber)));
  writeText("should be placed in which MsgBase on your system (0-255) => ");
  char typed[kNumberAnswer + 1];
  if (!readPlain(typed, kNumberAnswer)) return Next::inputEnded;
  blankLine();
  int32_t value = signedDecimalValue(typed);  // as typed, blanks and all
  // Checked before the value is narrowed to a byte, where 300 would become 44.
  if (!isLocalBase(value)) {
    warn("Acceptable Range is 0 thru 255");
    return Next::redraw;
  }
  session.workRecord.localBase[static_cast<size_t>(base)] = static_cast<uint8_t>(value);
  ++session.pendingChanges;
  return Next::redraw;
}

Next fillAll(Session& session) {
  writeText("Place all incoming Msgs into which MsgBase (0-255) => ");
  char typed[kNumberAnswer + 1];
  if (!readPlain(typed, kNumberAnswer)) return Next::inputEnded;
  session.workRecord.localBase.fill(static_cast<uint8_t>(decimalValue(typed)));
  // pendingChanges counts commands, not entries: filling the whole table adds one.
  ++session.pendingChanges;
  return Next::redraw;
}

Next modelOnRecord(Session& session) {
  uint32_t serial = 0;
  bool accepted = false;
  Next next = askSerial("10-digit Serial# to model (copy) from => ", &serial, &accepted);
  if (!accepted) return next;
  // findRecord overwrites its target even when it finds nothing, so the work record must not be
  // passed to it directly.
  RemoteMailMap model;
  if (!session.map.findRecord(serial, &model)) {
    writeLine(formatText("Serial# %lu not found!", static_cast<unsigned long>(serial)));
    pause();
    return Next::redraw;
  }
  // Only the entries are taken; the work record keeps its own serial. The model comes from the
  // file, so giving the record's own serial brings back its stored entries.
  session.workRecord.localBase = model.localBase;
  ++session.pendingChanges;
  return Next::redraw;
}

// Two stored records of one serial would make the second unreachable, so a
// rename onto a serial that another record has is refused.
Next changeSerialNumber(Session& session) {
  uint32_t serial = 0;
  bool accepted = false;
  Next next = askSerial("New 10-digit Serial# => ", &serial, &accepted);
  if (!accepted) return next;
  uint32_t current = session.workRecord.serialNumber;
  RemoteMailMap other;
  if (serial != current && session.map.findRecord(serial, &other)) {
    writeLine(formatText("Serial# %lu is already in RMAIL.MAP!  Serial# not changed.",
                         static_cast<unsigned long>(serial)));
    pause();
    return Next::redraw;
  }
  // This also succeeds when `current` is not stored yet, and then a new record is renamed in
  // memory only. After a failed write the old serial must stay, or a later save would not find the
  // stored record and would append a second one. Unsaved entries are not written here and remain
  // pending.
  if (session.map.changeSerialInFile(current, serial)) {
    session.workRecord.serialNumber = serial;
  }
  return Next::redraw;
}

Next replaceBase(Session& session) {
  for (;;) {
    int32_t from = -1, to = -1;
    Next next = askReplaceBase("Replace All Occurences of which MsgBase (nnn) => ", &from);
    if (next != Next::redraw) return next;
    // A refused number, here or at the second prompt, starts the whole question again from the
    // first.
    if (from < 0) continue;
    next = askReplaceBase("Enter MsgBase (nnn) to replace with => ", &to);
    if (next != Next::redraw) return next;
    if (to < 0) continue;
    for (uint8_t& entry : session.workRecord.localBase)
      if (entry == from) entry = static_cast<uint8_t>(to);
    // Counted even when no entry matched, so quitting then still offers to save.
    ++session.pendingChanges;
    return Next::redraw;
  }
}

Next quitRecord(Session& session) {
  if (session.pendingChanges == 0) return Next::leave;
  for (;;) {
    blankLine();
    writeText("Save Changes (Y/N) => ");
    char answer[kKeyAnswer + 1];
    if (!readTyped(answer, kKeyAnswer)) return Next::inputEnded;
    char choice = choiceOf(answer);
    if (choice == 'Y') {
      // A record that could not be saved keeps its changes in the editor.
      if (!session.map.saveRecord(session.workRecord)) return Next::redraw;
      session.pendingChanges = 0;
      return Next::leave;
    }
    // N leaves pendingChanges as it is; showMenu sets it to 0 when the main menu returns. Other
    // answers, an empty one included, ask again.
    if (choice == 'N') return Next::leave;
  }
}

}  // namespace brv
