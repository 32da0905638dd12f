#include "reppost/import_rules.h"

#include "hostdata/user_file.h"
#include "lib/console.h"
#include "reppost/qwk_date.h"

namespace brv {

namespace {

// A header field as a text: up to its first NUL, padding kept.
std::string fieldText(const std::string& field) {
  return std::string(field.c_str());
}

bool privateStatus(char status) {
  return status == '*' || status == '+' || status == '%' || status == '^';
}

std::string upper(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  }
  return text;
}

}  // namespace

bool ImportRules::apply(const QwkBlock& header, MessageRecord* record) {
  write_ = true;
  outside_ = false;
  outsideSender_ = false;
  record->positionByte = 0xFF;  // not yet placed
  record->privateFlag = privateStatus(header.status) ? 1 : 0;
  record->senderSystem = run_->system.serialNumber;
  record->recipientSystem = run_->system.serialNumber;
  std::string from = fieldText(header.from);
  if (!takeSender(from, record)) return false;
  if (!takeRecipient(fieldText(header.to), record)) return false;
  return complete(header, record) && write_;
}

bool ImportRules::insideUserFile(int64_t id) const {
  return id >= 0 && id < run_->userCount;
}

std::string ImportRules::displayNameOf(int64_t id) {
  UserRecord user;
  uint32_t done = 0;
  readUser(run_->userFile, static_cast<uint32_t>(id), &user, &done);
  return displayName(user);
}

// An ordinary caller may post only as himself; other accounts import other
// people's packets and only hear the warning.
bool ImportRules::notUploader(int64_t id) {
  printMessage("Warning: UserID (From: /%lu) not uploader (/%lu)\r\n",
               static_cast<unsigned long>(id), static_cast<unsigned long>(run_->callerId));
  if (!run_->ordinaryCaller()) return true;
  write_ = false;
  return false;
}

bool ImportRules::takeSender(const std::string& from, MessageRecord* record) {
  switch (addressKind(from)) {
    case AddressKind::userId: {
      int64_t id = addressUserId(from);
      if (!insideUserFile(id)) {
        printMessage("User ID (From: /%lu) out of range\r\n", static_cast<unsigned long>(id));
        write_ = false;
      }
      if (id != run_->callerId && !notUploader(id)) return false;
      record->senderId = static_cast<int32_t>(id);
      if (insideUserFile(id)) record->senderName = displayNameOf(id);
      return true;
    }
    case AddressKind::remote: {
      RemoteAddress address = parseRemoteSender(from);
      if (address.systemGiven) record->senderSystem = address.system;
      if (address.given) record->senderId = address.user;
      bool local = record->senderSystem == run_->system.serialNumber;
      if (local && record->senderId != static_cast<int64_t>(run_->callerId) &&
          run_->ordinaryCaller()) {
        return notUploader(record->senderId);
      }
      return true;
    }
    case AddressKind::name:
      return takeNamedSender(from, record);
  }
  return true;
}

bool ImportRules::isCaller(const PersonName& name) const {
  const UserRecord& caller = run_->caller;
  if (name.last.empty() || upper(caller.lastName) != name.last ||
      upper(caller.firstName) != name.first) {
    return false;
  }
  return name.middle.empty() || caller.middleName.empty() ||
         upper(caller.middleName) == name.middle;
}

bool ImportRules::takeNamedSender(const std::string& from, MessageRecord* record) {
  PersonName name = splitName(from);
  if (run_->ordinaryCaller() && isCaller(name)) {
    record->senderId = static_cast<int32_t>(run_->callerId);
    record->senderName = displayName(run_->caller);
    return true;
  }
  int32_t id = 0;
  NameLookup found = NameLookup::notFound;
  if (!name.last.empty()) {
    found = findUserByName(run_->system.ses_dir(), name.first, name.middle, name.last, &id);
  }
  if (found == NameLookup::indexRefused) return write_ = false;
  if (found == NameLookup::found) {
    if (run_->ordinaryCaller() && id != static_cast<int64_t>(run_->callerId)) {
      return notUploader(id);
    }
    record->senderId = id;
    record->senderName = displayNameOf(id);
    return true;
  }
  int32_t outsideId = 0;
  if (!outsideMail(from, &outsideId, &record->senderName)) return false;
  record->senderId = outsideId;
  outsideSender_ = true;
  return true;
}

// Mail to or from a person who is no local user, if the caller may.
bool ImportRules::outsideMail(const std::string& field, int32_t* id, std::string* name) {
  if (run_->caller.outsideMailAllowed == 0) {
    printMessage("Outside Mail entry/reply not allowed for ID /%lu\r\n",
                 static_cast<unsigned long>(run_->callerId));
    return write_ = false;
  }
  *name = trimmedField(field);
  *id = static_cast<int32_t>(run_->system.outsideMailUserId);
  outside_ = true;
  return true;
}

bool ImportRules::takeRecipient(const std::string& to, MessageRecord* record) {
  switch (addressKind(to)) {
    case AddressKind::userId: {
      int64_t id = addressUserId(to);
      if (!insideUserFile(id)) {
        printMessage("User ID (To: /%lu) out of range\r\n", static_cast<unsigned long>(id));
        return write_ = false;
      }
      record->recipientId = static_cast<int32_t>(id);
      record->recipientName = displayNameOf(id);
      return true;
    }
    case AddressKind::remote: {
      RemoteAddress address = parseRemoteRecipient(to);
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
      record->recipientId = 0;
      record->recipientName = displayNameOf(0);
      return true;
    case SpecialRecipient::none:
      break;
  }
  int32_t id = 0;
  NameLookup found = NameLookup::notFound;
  if (!name.last.empty()) {
    found = findUserByName(run_->system.ses_dir(), name.first, name.middle, name.last, &id);
  }
  if (found == NameLookup::indexRefused) return write_ = false;
  if (found == NameLookup::found) {
    record->recipientId = id;
    record->recipientName = displayNameOf(id);
    return true;
  }
  return outsideMail(to, &record->recipientId, &record->recipientName);
}

// Outside mail keeps the name its writer gave: the outside-mail account's
// own name would hide who wrote it.
void ImportRules::secondSenderName(const std::string& from, MessageRecord* record) {
  if (record->senderSystem != run_->system.serialNumber) {
    record->senderName = from;
    return;
  }
  if (!write_ || outsideSender_ || !insideUserFile(record->senderId)) return;
  UserRecord sender;
  uint32_t done = 0;
  readUser(run_->userFile, static_cast<uint32_t>(record->senderId), &sender, &done);
  if (upper(std::string(1, sender.accountType)) == "U") record->senderName = fullName(sender);
}

bool ImportRules::complete(const QwkBlock& header, MessageRecord* record) {
  record->recipientIdCopy = record->recipientId;
  record->subject = fieldText(header.subject);
  record->date = recordDate(header.date.c_str());
  record->time = fieldText(header.time);
  record->localRecipient = record->recipientSystem == run_->system.serialNumber ? 1 : 0;
  secondSenderName(fieldText(header.from), record);
  bool replaced = false;
  uint16_t shown = 0;
  int base = lookupConference(*map_, header.conference, &replaced, &shown);
  if (replaced) {
    printText("\r\n - Error: Conf# %u out of range (0-6655) - changing to %u\r\n", shown,
              static_cast<unsigned>(map_->defaultConference));
  }
  int group = base >= 26 ? (base / 26) % 256 : 0;
  record->group = static_cast<uint8_t>(group);
  record->groupCopy = record->group;
  record->baseLetter = static_cast<char>('A' + (base >= 26 ? base % 26 : base));
  record->systemByte = outside_ ? 0 : run_->system.systemByte;
  outside_ = false;
  if (!writer_->selectBase(group)) return write_ = false;
  record->textFileName = writer_->newTextFileName(record->baseLetter);
  record->textFileNameAgain = record->textFileName;
  if (group != 0 && writer_->baseRecord().baseFlag != 0) record->baseFlag = 1;
  return true;
}

}  // namespace brv
