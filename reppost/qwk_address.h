// The address forms of a QWK header's From and To fields: "/n" a local
// user by ID, "$system/user" a user of another system, anything else a
// person's name.
#pragma once

#include <cstdint>
#include <string>

#include "hostdata/message_record.h"

namespace brv {

enum class AddressKind { userId, remote, name };

// A system part below this number names no system (this one is meant).
inline constexpr uint32_t kLowestSerial = 1989070000;

// `field`: the header field as a text (its 25 characters, padding kept).
AddressKind addressKind(const std::string& field);

// The digits after the "/" of the "/n" form (0 when there are none).
int64_t addressUserId(const std::string& field);
// Those digits as the caller wrote them, for messages: a number too wide
// for any ID is shown as written, not as what it was read as.
std::string addressDigits(const std::string& field);

// The "$" form. Without a "/" nothing is given.
struct RemoteAddress {
  bool given = false;
  bool systemGiven = false;  // a system part of at least kLowestSerial
  uint32_t system = 0;
  int32_t user = 0;
};
// From: "$system/user", both numbers.
RemoteAddress parseRemoteSender(const std::string& field);
// To: the system may be BROADCAST (every system), the user ALL, EVERYONE,
// ANYONE (-1) or SYSOP, POSTMASTER (0).
RemoteAddress parseRemoteRecipient(const std::string& field);

// A name: trimmed, blanks made single, upper case; the text before the
// first blank is the first name, up to the second blank the middle name,
// the rest the last name. A one-word name gives three empty parts and
// keeps the word in `single`.
// A name trimmed, with runs of blanks made single, upper case; empty for
// a name of blanks only.
std::string normalisedName(const std::string& field);

struct PersonName {
  std::string first, middle, last;
  std::string single;
};
PersonName splitName(const std::string& field);

// The special one-word recipients.
enum class SpecialRecipient { none, everybody, sysop };
SpecialRecipient specialRecipient(const PersonName& name);

// The field with leading and trailing blanks removed, as written; a field
// of blanks only is kept whole.
std::string trimmedField(const std::string& field);

}  // namespace brv
