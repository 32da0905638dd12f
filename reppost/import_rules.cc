#include "reppost/import_rules.h"

#include <cctype>

#include "hostdata/user_file.h"
#include "lib/console.h"
#include "reppost/qwk_date.h"

namespace brv {

namespace {

// A header field as a text: up to its first NUL, padding kept.
std::string fieldText(const std::string& field) { return std::string(field.c_str()); }

bool privateStatus(char status) {
  return status == '*' || status == '+' || status == '%' || status == '^';
}

}  // namespace

bool ImportRules::apply(const QwkBlock& header, MessageRecord* record) {
  write_ = true;
  unread_ = false;
  outside_ = false;
  outsideSender_ = false;
  record->positionByte = 0xFF;  // not yet placed
  record->privateFlag = privateStatus(header.status) ? 1 : 0;
  record->senderSystem = setup_.system.serialNumber;
  record->recipientSystem = setup_.system.serialNumber;
  std::string from = fieldText(header.from);
  bool accepted = takeSender(from, record) && takeRecipient(fieldText(header.to), record) &&
                  complete(header, record) && write_;
  if (unread_) {
    ++counts_->unstoredCount;
    printMessage("Error - message not stored: its sender or recipient could not be read\r\n");
  }
  return accepted && !unread_;
}

// Outside mail keeps the name its writer gave: the outside-mail account's
// own name would hide who wrote it.
void ImportRules::secondSenderName(const std::string& from, MessageRecord* record) {
  if (record->senderSystem != setup_.system.serialNumber) {
    record->senderName = from;
    return;
  }
  if (!write_ || outsideSender_ || !insideUserFile(record->senderId)) return;
  UserRecord sender;
  if (!readUserRecord(record->senderId, &sender)) return;
  if (std::toupper(static_cast<unsigned char>(sender.accountType)) == 'U') {
    record->senderName = fullName(sender);
  }
}

bool ImportRules::complete(const QwkBlock& header, MessageRecord* record) {
  record->subject = fieldText(header.subject);
  record->date = recordDate(header.date.c_str());
  record->time = fieldText(header.time);
  record->localRecipient = record->recipientSystem == setup_.system.serialNumber ? 1 : 0;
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
  fillCopies(record);
  record->baseLetter = static_cast<char>('A' + (base >= 26 ? base % 26 : base));
  record->systemByte = outside_ ? 0 : setup_.system.systemByte;
  outside_ = false;
  // The base is selected, and the text file name made, by the writer for
  // an accepted message only: a name can cost a wait for the next second,
  // which a skipped message must not.
  return write_;
}

}  // namespace brv
