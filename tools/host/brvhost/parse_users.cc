// user directive: one UserRecord of USER.DAT and its name index entry.
#include "tools/host/brvhost/parse_handlers.h"
#include "tools/host/brvhost/parse_values.h"

namespace brv {
namespace {

// A name that is not given is stored empty; one over its limit fails the line.
void readNames(OptionReader& r, UserRecord* u) {
  u->firstName = boundedText(r, "first", 20);
  u->middleName = boundedText(r, "middle", 10);
  u->lastName = boundedText(r, "last", 20);
  u->alias = boundedText(r, "alias", 197);
  u->aliasFlag = r.flag("aliasflag", false) ? 1 : 0;
}

// Reads ptr_a to ptr_z into slots 0 to 25. Unlike the directories of a system line, a pointer left
// out is simply set to empty, since each user line starts a new record.
void readPointers(OptionReader& r, UserRecord* u) {
  for (int i = 0; i < 26; i++) {
    std::string key = std::string("ptr_") + static_cast<char>('a' + i);
    u->lastMessagePointers[i] = boundedText(r, key, UserRecord::kPointerWidth - 1);
  }
}

// An unknown word still has to return some mode; the reported failure keeps readUser from storing
// it.
UserEntry::Index readIndexMode(OptionReader& r) {
  std::string mode = r.text("index", "yes");
  if (mode == "yes") return UserEntry::Index::listed;
  if (mode == "no") return UserEntry::Index::none;
  if (mode == "deleted") return UserEntry::Index::deleted;
  r.fail("index must be yes, no or deleted, not \"" + mode + "\"");
  return UserEntry::Index::listed;
}

}  // namespace

void readUser(OptionReader& r, HostDescription* host, ParseState*) {
  UserEntry entry;
  entry.line = r.lineNumber();
  // The low byte of the ID, taken as a signed number, is also the default for number= below: ID
  // 200 gives -56 and ID 256 gives 0.
  entry.id = static_cast<uint32_t>(r.numberWord(0, "a user ID", 0, 65535));
  // Stops here on a bad ID, as the default user number and the duplicate test both depend on it.
  if (!r.ok()) return;
  UserRecord& u = entry.record;
  // The host keeps the user number in one byte: IDs from 128 on wrap.
  u.userNumber =
      static_cast<int8_t>(r.number("number", static_cast<int8_t>(entry.id & 0xFF), -128, 127));
  readNames(r, &u);
  u.accountType = r.character("type", 'U');
  u.outsideMailAllowed = r.flag("outside", false) ? 1 : 0;
  u.dateText = boundedText(r, "date", 10);
  u.timeText = boundedText(r, "time", 5);
  u.publicMessageCount = static_cast<uint16_t>(r.number("public", 0, 0, 65535));
  u.privateMessageCount = static_cast<uint16_t>(r.number("private", 0, 0, 65535));
  readPointers(r, &u);
  entry.index = readIndexMode(r);
  // Tested before the assignment below, which would otherwise replace the first user of that ID
  // without a word.
  if (host->users.count(entry.id)) r.fail("user " + std::to_string(entry.id) + " described twice");
  if (r.ok()) host->users[entry.id] = entry;
}

}  // namespace brv
