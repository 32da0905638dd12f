// USER.DAT and the name index files: reading a user, the names under which
// a user is shown, and finding a user ID by name.
#pragma once

#include <cstdint>
#include <string>

#include "hostdata/user_record.h"
#include "platform/files.h"
#include "platform/result.h"

namespace brv {

// Reads the record of user `id` from the open USER.DAT (seek to id x 1484,
// read with retry) and puts the file position back where it was. A record
// past the end of the file reads no bytes: `*bytesRead` 0, record zeroed.
[[nodiscard]] Result readUser(Handle userFile, uint32_t id, UserRecord* record,
                uint32_t* bytesRead);

// The alias when the alias flag is set, otherwise "first middle last" with
// every double blank made single; cut to 50 characters.
std::string displayName(const UserRecord& record);

// First name, a blank, the middle name and a blank when there is one, then
// the last name; no cleaning, no cut.
std::string fullName(const UserRecord& record);

// "user_<c>.key" in `sesDir`, c the first character of `lastName`.
std::string nameIndexPath(const std::string& sesDir,
                          const std::string& lastName);

enum class NameLookup {
  found,
  notFound,      // no entry matches, or the index file does not exist
  indexRefused,  // the index exists but cannot be opened (message printed)
};

// Looks up an upper-case name (middle may be empty) in the index file of
// the last name's initial: pass 1 compares last, middle (when given) and
// first name of every live entry, upper-cased; when that finds nothing and
// a middle name was given, pass 2 leaves the middle name out. An index that
// exists but cannot be opened prints "Error %u opening keyfile \"%s\"" CR LF
// (through printMessage) and answers indexRefused.
NameLookup findUserByName(const std::string& sesDir, const std::string& first,
                          const std::string& middle, const std::string& last,
                          int32_t* userId);

}  // namespace brv
