/*
 * Sorts the From and To fields of a header into three forms and takes each apart. addressKind
 * looks only at the first characters, and its answer decides which function fits: addressUserId
 * and addressDigits for a local number, the two remote parsers for the "$" form, splitName for a
 * person, whose result goes on to specialRecipient. The functions for the first two forms skip the
 * leading character without looking at it, so the kind must be known before they are called.
 */
#include "reppost/qwk_address.h"

#include <vector>

#include "lib/decimal.h"
#include "lib/text.h"
#include "lib/text_case.h"

namespace brv {

namespace {

bool beginsWith(const std::string& text, const char* word) {
  // compare stops at the end of the text, so a text shorter than the word is simply unequal.
  return text.compare(0, std::char_traits<char>::length(word), word) == 0;
}

// The "$" form's two parts; false without a "/".
bool splitRemote(const std::string& field, std::string* system, std::string* user) {
  std::string text = field.substr(1);
  // The first slash divides the field; later ones stay in the user part.
  size_t slash = text.find('/');
  if (slash == std::string::npos) return false;
  *system = text.substr(0, slash);
  *user = text.substr(slash + 1);
  return true;
}

void takeSystem(const std::string& systemPart, RemoteAddress* address) {
  int64_t system = leadingDecimal(systemPart.c_str());
  // A number outside the range leaves the address as it was: 1985000000 is below the limit, so
  // systemGiven stays false and system 0.
  if (system >= kLowestSerial && system <= 0xFFFFFFFFll) {
    address->systemGiven = true;
    address->system = static_cast<uint32_t>(system);
  }
}

int32_t leadingUser(const std::string& userPart) {
  return static_cast<int32_t>(leadingDecimal(userPart.c_str()));
}

}  // namespace

AddressKind addressKind(const std::string& field) {
  // The digit is required, so "/12xyz" is a user ID but "/abc" falls through to a name.
  if (field.size() >= 2 && field[0] == '/' && field[1] >= '0' && field[1] <= '9') {
    return AddressKind::userId;
  }
  if (!field.empty() && field[0] == '$') return AddressKind::remote;
  return AddressKind::name;
}

int64_t addressUserId(const std::string& field) { return leadingDecimal(field.c_str() + 1); }

std::string addressDigits(const std::string& field) {
  size_t end = 1;
  while (end < field.size() && field[end] >= '0' && field[end] <= '9') ++end;
  // Starts after the slash and keeps leading zeros: "/007 " gives "007".
  return field.substr(1, end - 1);
}

RemoteAddress parseRemoteSender(const std::string& field) {
  RemoteAddress address;
  std::string system, user;
  if (!splitRemote(field, &system, &user)) return address;
  address.given = true;
  takeSystem(system, &address);
  address.user = leadingUser(user);
  return address;
}

RemoteAddress parseRemoteRecipient(const std::string& field) {
  RemoteAddress address;
  std::string system, user;
  if (!splitRemote(field, &system, &user)) return address;
  address.given = true;
  // Upper case first, because the words below are compared exactly.
  system = upperText(system);
  if (beginsWith(system, "BROADCAST")) {
    address.systemGiven = true;
    address.system = kEverySystem;
  } else {
    takeSystem(system, &address);
  }
  user = upperText(user);
  // Only the beginning is compared, as the field's padding may follow the word.
  if (beginsWith(user, "ALL") || beginsWith(user, "EVERYONE") || beginsWith(user, "ANYONE")) {
    address.user = -1;
  } else if (beginsWith(user, "SYSOP") || beginsWith(user, "POSTMASTER")) {
    address.user = 0;
  } else {
    address.user = leadingUser(user);
  }
  return address;
}

std::string normalisedName(const std::string& field) {
  // The helpers change a C string in place, so they get a copy with its own terminator.
  std::vector<char> buffer(field.begin(), field.end());
  buffer.push_back('\0');
  squeezeBlanks(buffer.data());
  upperCase(buffer.data());
  if (isBlank(buffer.data())) return std::string();
  return std::string(buffer.data());
}

PersonName splitName(const std::string& field) {
  std::string text = normalisedName(field);
  PersonName name;
  if (text.empty()) return name;
  // normalisedName leaves single blanks and none at the ends, so each blank found here has a word
  // on both sides.
  size_t first = text.find(' ');
  if (first == std::string::npos) {
    name.single = text;
    return name;
  }
  name.first = text.substr(0, first);
  size_t second = text.find(' ', first + 1);
  if (second == std::string::npos) {
    name.last = text.substr(first + 1);
  } else {
    name.middle = text.substr(first + 1, second - first - 1);
    // Further words stay in the last name: "A B C D" gives A, B and "C D".
    name.last = text.substr(second + 1);
  }
  return name;
}

SpecialRecipient specialRecipient(const PersonName& name) {
  // A name of several words leaves single empty, so "SYSOP JONES" matches none of the words.
  const std::string& word = name.single;
  if (word == "ALL" || word == "EVERYONE" || word == "ANYONE") {
    return SpecialRecipient::everybody;
  }
  if (word == "SYSOP" || word == "POSTMASTER") return SpecialRecipient::sysop;
  return SpecialRecipient::none;
}

std::string trimmedField(const std::string& field) {
  size_t begin = field.find_first_not_of(' ');
  // A field of blanks only stays as it was, as the host's trims leave it.
  if (begin == std::string::npos) return field;
  size_t end = field.find_last_not_of(' ');
  // Blanks and letter case inside the field are kept, unlike in normalisedName: "  Joe  Bloggs  "
  // gives "Joe  Bloggs".
  return field.substr(begin, end - begin + 1);
}

}  // namespace brv
