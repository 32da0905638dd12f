/*
 * Converts message records between their 287 stored bytes and MessageRecord, and gives out the
 * table of slots that tell messages apart. Both directions use the same offset constants, so a
 * field moved here moves for reading, writing and the slot table together. Bytes without a field
 * travel in `raw`, which decode fills and encode lays down first.
 */
#include "hostdata/message_record.h"

#include <cstring>

#include "hostdata/coding.h"

namespace brv {
namespace {

// The slots leave three gaps that no field covers: byte 4, bytes 17 to 20 and bytes 116 to 131.
constexpr uint32_t kPositionByte = 0;
constexpr uint32_t kDeleted = 1;
constexpr uint32_t kBaseLetter = 2;
constexpr uint32_t kPrivateFlag = 3;
constexpr uint32_t kSenderId = 5;
constexpr uint32_t kRecipientId = 9;
constexpr uint32_t kRecipientIdCopy = 13;
constexpr uint32_t kSubject = 21, kSubjectWidth = 61;
// The width also serves the second date, as kTimeWidth serves the second time; both pairs must
// keep equal widths.
constexpr uint32_t kDate = 82, kDateWidth = 11;
constexpr uint32_t kTime = 93, kTimeWidth = 6;
constexpr uint32_t kSecondDate = 99;
constexpr uint32_t kSecondTime = 110;
constexpr uint32_t kTextFileName = 132, kNameWidth = 13;
constexpr uint32_t kGroup = 145;
constexpr uint32_t kSenderSystem = 146;
constexpr uint32_t kRecipientSystem = 150;
constexpr uint32_t kLocalRecipient = 154;
constexpr uint32_t kSenderName = 155, kSenderNameWidth = 53;
constexpr uint32_t kTextFileNameAgain = 208;
constexpr uint32_t kGroupCopy = 221;
constexpr uint32_t kBaseFlag = 222;
constexpr uint32_t kSystemByte = 223;
// 224 + 63 = 287, so this slot ends exactly at the end of the record; a wider one would read and
// write past the buffer.
constexpr uint32_t kRecipientName = 224, kRecipientNameWidth = 63;

// The order is the one listed at kMessageHeaderFields. The array has that fixed size: an entry too
// many does not compile, but one too few leaves a silent slot of offset 0 and width 0. The true
// entries are the texts, where bytes after the NUL do not count.
constexpr FieldSlot kHeaderSlots[kMessageHeaderFields] = {
    {kGroup, 1, false},
    {kBaseLetter, 1, false},
    {kPrivateFlag, 1, false},
    {kSenderId, 4, false},
    {kSenderSystem, 4, false},
    {kRecipientId, 4, false},
    {kRecipientSystem, 4, false},
    {kSenderName, kSenderNameWidth, true},
    {kRecipientName, kRecipientNameWidth, true},
    {kSubject, kSubjectWidth, true},
    {kDate, kDateWidth, true},
    {kTime, kTimeWidth, true},
};

}  // namespace

// Points to a constant table that lives as long as the program, so the caller never frees it. It
// carries no length; the bound is kMessageHeaderFields.
const FieldSlot* messageHeaderSlots() { return kHeaderSlots; }

void decode(const uint8_t* bytes, MessageRecord* r) {
  // Keeps the whole record, gaps included, so that a later encode can give back the bytes that
  // have no field.
  std::memcpy(r->raw.data(), bytes, MessageRecord::kSize);
  r->positionByte = getU8(bytes + kPositionByte);
  r->deleted = getU8(bytes + kDeleted);
  r->baseLetter = static_cast<char>(bytes[kBaseLetter]);
  r->privateFlag = getU8(bytes + kPrivateFlag);
  r->senderId = getI32(bytes + kSenderId);
  r->recipientId = getI32(bytes + kRecipientId);
  r->recipientIdCopy = getI32(bytes + kRecipientIdCopy);
  r->subject = getText(bytes + kSubject, kSubjectWidth);
  r->date = getText(bytes + kDate, kDateWidth);
  r->time = getText(bytes + kTime, kTimeWidth);
  r->secondDate = getText(bytes + kSecondDate, kDateWidth);
  r->secondTime = getText(bytes + kSecondTime, kTimeWidth);
  r->textFileName = getText(bytes + kTextFileName, kNameWidth);
  r->group = getU8(bytes + kGroup);
  r->senderSystem = getU32(bytes + kSenderSystem);
  r->recipientSystem = getU32(bytes + kRecipientSystem);
  r->localRecipient = getU8(bytes + kLocalRecipient);
  r->senderName = getText(bytes + kSenderName, kSenderNameWidth);
  r->textFileNameAgain = getText(bytes + kTextFileNameAgain, kNameWidth);
  r->groupCopy = getU8(bytes + kGroupCopy);
  r->baseFlag = getU8(bytes + kBaseFlag);
  r->systemByte = getU8(bytes + kSystemByte);
  r->recipientName = getText(bytes + kRecipientName, kRecipientNameWidth);
}

void encode(const MessageRecord& r, uint8_t* bytes) {
  // Has to come first: the puts below overwrite the old values with the fields. Copied last, `raw`
  // would undo every change made since decode. In a record that was never decoded `raw` is all
  // zero, and so are the gaps.
  std::memcpy(bytes, r.raw.data(), MessageRecord::kSize);
  putU8(bytes + kPositionByte, r.positionByte);
  putU8(bytes + kDeleted, r.deleted);
  bytes[kBaseLetter] = static_cast<uint8_t>(r.baseLetter);
  putU8(bytes + kPrivateFlag, r.privateFlag);
  putI32(bytes + kSenderId, r.senderId);
  putI32(bytes + kRecipientId, r.recipientId);
  putI32(bytes + kRecipientIdCopy, r.recipientIdCopy);
  putText(bytes + kSubject, kSubjectWidth, r.subject);
  putText(bytes + kDate, kDateWidth, r.date);
  putText(bytes + kTime, kTimeWidth, r.time);
  putText(bytes + kSecondDate, kDateWidth, r.secondDate);
  putText(bytes + kSecondTime, kTimeWidth, r.secondTime);
  putText(bytes + kTextFileName, kNameWidth, r.textFileName);
  putU8(bytes + kGroup, r.group);
  putU32(bytes + kSenderSystem, r.senderSystem);
  putU32(bytes + kRecipientSystem, r.recipientSystem);
  putU8(bytes + kLocalRecipient, r.localRecipient);
  putText(bytes + kSenderName, kSenderNameWidth, r.senderName);
  putText(bytes + kTextFileNameAgain, kNameWidth, r.textFileNameAgain);
  putU8(bytes + kGroupCopy, r.groupCopy);
  putU8(bytes + kBaseFlag, r.baseFlag);
  putU8(bytes + kSystemByte, r.systemByte);
  putText(bytes + kRecipientName, kRecipientNameWidth, r.recipientName);
}

}  // namespace brv
