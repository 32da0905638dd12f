// The sender and the recipient of a message: local users by ID or name,
// users of other systems, everybody, the sysop, or outside mail.
#include "hostdata/user_file.h"
#include "hostdata/user_lookup.h"
#include "lib/console.h"
#include "lib/shown_text.h"
#include "lib/text_case.h"
#include "reppost/import_rules.h"

namespace brv {

// IDs run from 0 to userCount - 1: with 300 users 299 is inside and 300 is not. The signed 64-bit
// type lets a negative remote ID fail here instead of wrapping to a large number.
bool ImportRules::insideUserFile(int64_t id) const { return id >= 0 && id < files_.userCount; }

bool ImportRules::userIdInRange(int64_t id, const std::string& digits, const char* field) {
  if (insideUserFile(id)) return true;
  printMessage("User ID (%s: /%s) out of range\r\n", field, shownText(digits).c_str());
  // Clears write_ and answers false in one step. The flag is what counts for takeSender(), which
  // ignores the answer: apply() refuses the message later on the flag alone.
  return write_ = false;
}

NameLookup ImportRules::findNamedUser(const PersonName& name, int32_t* id) {
  // Without a last name the index is not searched. The answer notFound lets the callers go on to
  // their next choice, down to outside mail.
  if (name.last.empty()) return NameLookup::notFound;
  NameLookup found =
      findUserByName(setup_.system.ses_dir(), name.first, name.middle, name.last, id);
  // Both index failures keep the message from being written, but only indexUnread also sets
  // unread_, through which apply() counts the message as not stored.
  if (found == NameLookup::indexRefused || found == NameLookup::indexUnread) write_ = false;
  if (found == NameLookup::indexUnread) unread_ = true;
  return found;
}

bool ImportRules::readUserRecord(int64_t id, UserRecord* user) {
  uint32_t done = 0;
  Result result = readUser(files_.userFile.get(), static_cast<uint32_t>(id), user, &done);
  // A record beyond USER.DAT reads as empty; one inside it must come whole.
  if (result == rc::ok && done != UserRecord::kSize && insideUserFile(id)) {
    // A short read that stayed ok would pass a partly filled record off as a user, so it takes the
    // same path as a failed read.
    result = rc::generalFailure;
  }
  if (result == rc::ok) return true;
  printMessage("Error %u reading \"%s\"\r\n", result.code(),
               shownText(files_.userFilePath).c_str());
  write_ = false;
  unread_ = true;
  return false;
}

// An empty name can mean a failed read. The callers store it and answer true all the same; the
// message is still refused, because readUserRecord() has cleared write_ and set unread_.
std::string ImportRules::displayNameOf(int64_t id) {
  UserRecord user;
  if (!readUserRecord(id, &user)) return "";
  return displayName(user);
}

// An ordinary caller may post only as himself; other accounts import other
// people's packets and only hear the warning.
bool ImportRules::notUploader(int64_t id, const std::string& digits) {
  // The host's %lu is 32 bits wide: a remote user -5 shows as 4294967291.
  std::string shown = digits.empty() ? std::to_string(static_cast<uint32_t>(id)) : digits;
  // The warning is printed for every kind of account, before it is decided whether the mismatch
  // also refuses the message.
  printMessage("Warning: UserID (From: /%s) not uploader (/%lu)\r\n", shownText(shown).c_str(),
               static_cast<unsigned long>(setup_.callerId));
  if (!ordinaryCaller(files_.caller)) return true;
  write_ = false;
  return false;
}

bool ImportRules::takeSender(const std::string& from, MessageRecord* record) {
  switch (addressKind(from)) {
    case AddressKind::userId: {
      int64_t id = addressUserId(from);
      std::string digits = addressDigits(from);
      // An ID out of range does not end the method here, so the uploader warning can follow for
      // the same message; write_ is already false by then.
      userIdInRange(id, digits, "From");
      if (id != setup_.callerId && !notUploader(id, digits)) return false;
      record->senderId = static_cast<int32_t>(id);
      // The range is tested again because readUserRecord() accepts an empty record beyond
      // USER.DAT, whose name would mean nothing.
      if (insideUserFile(id)) record->senderName = displayNameOf(id);
      return true;
    }
    case AddressKind::remote: {
      RemoteAddress address = parseRemoteSender(from);
      // apply() has preset senderSystem to this system's serial number, so an address that names
      // no system counts as local and meets the caller check below.
      if (address.systemGiven) record->senderSystem = address.system;
      if (address.given) record->senderId = address.user;
      bool local = record->senderSystem == setup_.system.serialNumber;
      if (local && record->senderId != static_cast<int64_t>(setup_.callerId) &&
          ordinaryCaller(files_.caller)) {
        return notUploader(record->senderId);
      }
      return true;
    }
    case AddressKind::name:
      return takeNamedSender(from, record);
  }
  return true;
}

// Only the caller's side is put in upper case here, so the parts of `name` must already be upper
// case to match.
bool ImportRules::isCaller(const PersonName& name) const {
  const UserRecord& caller = files_.caller;
  if (name.last.empty() || upperText(caller.lastName) != name.last ||
      upperText(caller.firstName) != name.first) {
    return false;
  }
  // The middle name decides only when both sides have one: for a caller Ann B Lee, ANN LEE and ANN
  // B LEE match, ANN C LEE does not.
  return name.middle.empty() || caller.middleName.empty() ||
         upperText(caller.middleName) == name.middle;
}

// The name is tried in a fixed order, and the first hit ends the search: the caller himself, the
// name index, other users' aliases (ordinary callers only), then outside mail.
bool ImportRules::takeNamedSender(const std::string& from, MessageRecord* record) {
  PersonName name = splitName(from);
  // Tested before the index, so an ordinary caller's own name is accepted even when the index
  // cannot be read.
  if (ordinaryCaller(files_.caller) && isCaller(name)) {
    record->senderId = static_cast<int32_t>(setup_.callerId);
    record->senderName = displayName(files_.caller);
    return true;
  }
  int32_t id = 0;
  NameLookup found = findNamedUser(name, &id);
  // Stops short of the alias and outside-mail steps: a failed lookup does not show that the name
  // belongs to no local user.
  if (found == NameLookup::indexRefused || found == NameLookup::indexUnread) return false;
  if (found == NameLookup::found) {
    if (ordinaryCaller(files_.caller) && id != static_cast<int64_t>(setup_.callerId)) {
      return notUploader(id);
    }
    record->senderId = id;
    record->senderName = displayNameOf(id);
    return true;
  }
  // Another user's alias is that user, though the name index lacks it.
  if (ordinaryCaller(files_.caller)) {
    int64_t owner = -1;
    Result result = aliases_.ownerOf(normalisedName(from), setup_.callerId, files_.userFile.get(),
                                     files_.userCount, &owner);
    if (result != rc::ok) {
      printMessage("Error %u reading \"%s\"\r\n", result.code(),
                   shownText(files_.userFilePath).c_str());
      // An unread USER.DAT leaves open whose alias this is, so the message is counted as not
      // stored instead of passing as outside mail.
      unread_ = true;
      return write_ = false;
    }
    // `owner` starts at -1, so user 0 is a real hit. The caller is ordinary in this branch, so
    // notUploader() warns and refuses.
    if (owner >= 0) return notUploader(owner);
  }
  int32_t outsideId = 0;
  if (!outsideMail(from, &outsideId, &record->senderName)) return false;
  record->senderId = outsideId;
  // Makes secondSenderName() leave the name taken from the message as it is.
  outsideSender_ = true;
  return true;
}

// Mail to or from a person who is no local user, if the caller may.
bool ImportRules::outsideMail(const std::string& field, int32_t* id, std::string* name) {
  if (files_.caller.outsideMailAllowed == 0) {
    printMessage("Outside Mail entry/reply not allowed for ID /%lu\r\n",
                 static_cast<unsigned long>(setup_.callerId));
    return write_ = false;
  }
  *name = trimmedField(field);
  *id = static_cast<int32_t>(setup_.system.outsideMailUserId);
  // Lets complete() write a system byte of 0 for the record; complete() then clears the flag, and
  // apply() resets it before each message.
  outside_ = true;
  return true;
}

bool ImportRules::takeRecipient(const std::string& to, MessageRecord* record) {
  switch (addressKind(to)) {
    case AddressKind::userId: {
      int64_t id = addressUserId(to);
      // Unlike the sender's ID, a recipient out of range ends the rules at once.
      if (!userIdInRange(id, addressDigits(to), "To")) return false;
      record->recipientId = static_cast<int32_t>(id);
      record->recipientName = displayNameOf(id);
      return true;
    }
    case AddressKind::remote: {
      RemoteAddress address = parseRemoteRecipient(to);
      // As with the sender, a system not given leaves the local serial number from apply(). No
      // recipient name is filled in for a remote address.
      if (address.systemGiven) record->recipientSystem = address.system;
      if (address.given) record->recipientId = address.user;
      return true;
    }
    case AddressKind::name:
      return takeNamedRecipient(to, record);
  }
  return true;
}

bool ImportRules::takeNamedRecipient(const std::string& to, MessageRecord* record) {
  PersonName name = splitName(to);
  switch (specialRecipient(name)) {
    case SpecialRecipient::everybody:
      record->recipientId = -1;
      record->recipientName = "ALL";
      return true;
    case SpecialRecipient::sysop:
      // The sysop is user 0, so his name comes from USER.DAT, and a failed read there refuses the
      // message too.
      record->recipientId = 0;
      record->recipientName = displayNameOf(0);
      return true;
    case SpecialRecipient::none:
      break;
  }
  int32_t id = 0;
  NameLookup found = findNamedUser(name, &id);
  if (found == NameLookup::indexRefused || found == NameLookup::indexUnread) return false;
  if (found == NameLookup::found) {
    record->recipientId = id;
    record->recipientName = displayNameOf(id);
    return true;
  }
  // Aliases are not searched for a recipient: a name the index lacks goes straight to outside
  // mail, which needs the caller's permission.
  return outsideMail(to, &record->recipientId, &record->recipientName);
}

}  // namespace brv
