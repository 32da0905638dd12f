// USER.DAT: reading a user, and the names under which a user is shown.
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
Result readUser(Handle userFile, uint32_t id, UserRecord* record, uint32_t* bytesRead);

// The alias when the alias flag is set, otherwise "first middle last" with
// every double blank made single; cut to 50 characters.
std::string displayName(const UserRecord& record);

// First name, a blank, the middle name and a blank when there is one, then
// the last name; no cleaning, no cut.
std::string fullName(const UserRecord& record);

}  // namespace brv
