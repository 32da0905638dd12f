// USER.DAT (record n for user ID n, gaps zero-filled) and the name index
// files user_<letter>.key, entries in user ID order.
#include <map>
#include <string>

#include "hostdata/name_index_entry.h"
#include "hostdata/user_lookup.h"
#include "hostdata/user_record.h"
#include "tools/host/brvhost/host_files.h"
#include "tools/host/brvhost/write_steps.h"

namespace brv {
namespace {

std::string encodedUser(const UserRecord& record) {
  std::string bytes(UserRecord::kSize, '\0');
  encode(record, reinterpret_cast<uint8_t*>(bytes.data()));
  return bytes;
}

// A deleted user still gets an entry, marked with 1. The names are taken from the user record, so
// index and record agree.
std::string encodedIndexEntry(const UserEntry& user) {
  NameIndexEntry entry;
  entry.deleted = user.index == UserEntry::Index::deleted ? 1 : 0;
  entry.userId = static_cast<int32_t>(user.id);
  entry.lastName = user.record.lastName;
  entry.firstName = user.record.firstName;
  entry.middleName = user.record.middleName;
  std::string bytes(NameIndexEntry::kSize, '\0');
  encode(entry, reinterpret_cast<uint8_t*>(bytes.data()));
  return bytes;
}

}  // namespace

bool writeUsers(const HostDescription& host, DescriptionError* error) {
  if (host.users.empty()) return true;
  int firstLine = host.users.begin()->second.line;
  const std::string& sesDir = host.system.ses_dir();
  std::string userDat;
  std::map<std::string, std::pair<int, std::string>> indexFiles;  // path -> line, bytes
  for (const auto& [id, user] : host.users) {
    // Fills the gap up to this user's offset with zeros. The map runs in ascending ID order, so
    // this never cuts off a record already added. With users 1 and 4, records 0, 2 and 3 are zero
    // and the file holds five records.
    userDat.resize(static_cast<size_t>(id) * UserRecord::kSize, '\0');
    userDat += encodedUser(user.record);
    // The index file is chosen by last name, so a user without one cannot be indexed. The record
    // in USER.DAT has been added by now in either case.
    if (user.index == UserEntry::Index::none || user.record.lastName.empty()) continue;
    // Users whose last names lead to the same index path share one file, and their entries are
    // gathered here before anything is written.
    auto& file = indexFiles[nameIndexPath(sesDir, user.record.lastName)];
    if (file.first == 0) file.first = user.line;
    file.second += encodedIndexEntry(user);
  }
  if (!writeFileFor(firstLine, inDirectory(sesDir, "USER.DAT"), userDat, error)) return false;
  for (const auto& [path, file] : indexFiles)
    if (!writeFileFor(file.first, path, file.second, error)) return false;
  return true;
}

}  // namespace brv
