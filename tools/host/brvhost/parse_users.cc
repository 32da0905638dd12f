// user directive: one UserRecord of USER.DAT and its name index entry.
#include "tools/host/brvhost/layout_keys.h"
#include "tools/host/brvhost/parse_handlers.h"
#include "tools/host/brvhost/parse_values.h"

namespace brv {
namespace {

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
  entry.id = static_cast<uint32_t>(r.numberWord(0, "a user ID", 0, 65535));
  if (!r.ok()) return;
  UserRecord& u = entry.record;
  // The host keeps the user number in one byte: IDs from 128 on wrap.
  u.userNumber = static_cast<int8_t>(entry.id & 0xFF);
  u.accountType = 'U';
  readKeyedFields(r, kUserRecordFields, &u);
  entry.index = readIndexMode(r);
  if (host->users.count(entry.id)) r.fail("user " + std::to_string(entry.id) + " described twice");
  if (r.ok()) host->users[entry.id] = entry;
}

}  // namespace brv
