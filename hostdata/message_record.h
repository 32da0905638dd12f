// MessageRecord: one 287-byte record of a MSG.DAT file.
//
//   offset  width  field
//   0       1      positionByte (low 8 bits of the record's own index)
//   1       1      deleted
//   2       1      baseLetter ('A' to 'Z')
//   3       1      privateFlag
//   5       4      senderId (signed)
//   9       4      recipientId (signed; -1 everybody, 0 the sysop)
//   13      4      recipientIdCopy
//   21      61     subject
//   82      11     date (mm/dd/yyyy)
//   93      6      time (HH:MM)
//   99      11     secondDate
//   110     6      secondTime
//   132     13     textFileName (8.3, upper case)
//   145     1      group
//   146     4      senderSystem (serial number)
//   150     4      recipientSystem (1999999999: every system)
//   154     1      localRecipient
//   155     53     senderName
//   208     13     textFileNameAgain
//   221     1      groupCopy
//   222     1      baseFlag
//   223     1      systemByte
//   224     63     recipientName
//
// `raw` carries every other byte unchanged (see system_record.h).
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace brv {

inline constexpr uint32_t kEverySystem = 1999999999;

struct MessageRecord {
  static constexpr uint32_t kSize = 287;

  uint8_t positionByte = 0;
  uint8_t deleted = 0;
  char baseLetter = 0;
  uint8_t privateFlag = 0;
  int32_t senderId = 0;
  int32_t recipientId = 0;
  int32_t recipientIdCopy = 0;
  std::string subject;
  std::string date;
  std::string time;
  std::string secondDate;
  std::string secondTime;
  std::string textFileName;
  uint8_t group = 0;
  uint32_t senderSystem = 0;
  uint32_t recipientSystem = 0;
  uint8_t localRecipient = 0;
  std::string senderName;
  std::string textFileNameAgain;
  uint8_t groupCopy = 0;
  uint8_t baseFlag = 0;
  uint8_t systemByte = 0;
  std::string recipientName;

  std::array<uint8_t, kSize> raw{};
};

void decode(const uint8_t* bytes, MessageRecord* record);
void encode(const MessageRecord& record, uint8_t* bytes);

// A field's place in the record; a text is read up to its first NUL.
struct FieldSlot {
  uint32_t offset;
  uint32_t width;
  bool text;
};
// The fields that tell one message from another: group, base letter,
// private flag, sender ID, sender system, recipient ID, recipient system,
// sender name, recipient name, subject, date, time.
inline constexpr size_t kMessageHeaderFields = 12;
const FieldSlot* messageHeaderSlots();

}  // namespace brv
