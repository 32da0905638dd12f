// MessageRecord: one 287-byte record of a MSG.DAT file. kMessageRecordFields
// below is its layout, which the codec, brvdump, brvhost and the duplicate
// check follow. Three fields repeat others (recipientIdCopy, textFileNameAgain,
// groupCopy): a record is written with them as it was read; only a new
// record gets them from fillCopies.
//
// `raw` carries every other byte unchanged (see system_record.h).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "hostdata/record_layout.h"
#include "hostdata/record_layout_coding.h"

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

// In offset order; brvhost's keys beside the fields they set.
inline constexpr std::array kMessageRecordFields{
    // the low 8 bits of the record's own index
    field("positionByte", 0, &MessageRecord::positionByte),
    field("deleted", 1, &MessageRecord::deleted).described("deleted", KeyStyle::flag),
    field("baseLetter", 2, &MessageRecord::baseLetter),  // 'A' to 'Z'
    field("privateFlag", 3, &MessageRecord::privateFlag).described("private", KeyStyle::flag),
    reserved<MessageRecord>("unnamed4", 4, 1),
    field("senderId", 5, &MessageRecord::senderId).described("from_id"),
    // -1 everybody, 0 the sysop
    field("recipientId", 9, &MessageRecord::recipientId).described("to_id"),
    field("recipientIdCopy", 13, &MessageRecord::recipientIdCopy).copyOf("recipientId"),
    reserved<MessageRecord>("unnamed17", 17, 4),
    field("subject", 21, 61, &MessageRecord::subject).described("subject"),
    field("date", 82, 11, &MessageRecord::date).described("date"),  // mm/dd/yyyy
    field("time", 93, 6, &MessageRecord::time).described("time"),   // HH:MM
    field("secondDate", 99, 11, &MessageRecord::secondDate),
    field("secondTime", 110, 6, &MessageRecord::secondTime),
    reserved<MessageRecord>("unnamed116", 116, 16),
    // 8.3, upper case
    field("textFileName", 132, 13, &MessageRecord::textFileName).described("name"),
    field("group", 145, &MessageRecord::group),
    // serial numbers; 1999999999: every system
    field("senderSystem", 146, &MessageRecord::senderSystem).described("from_system"),
    field("recipientSystem", 150, &MessageRecord::recipientSystem).described("to_system"),
    field("localRecipient", 154, &MessageRecord::localRecipient).described("local", KeyStyle::flag),
    field("senderName", 155, 53, &MessageRecord::senderName).described("from"),
    field("textFileNameAgain", 208, 13, &MessageRecord::textFileNameAgain).copyOf("textFileName"),
    field("groupCopy", 221, &MessageRecord::groupCopy).copyOf("group"),
    field("baseFlag", 222, &MessageRecord::baseFlag).described("baseflag"),
    field("systemByte", 223, &MessageRecord::systemByte).described("systembyte"),
    field("recipientName", 224, 63, &MessageRecord::recipientName).described("to"),
};
static_assert(layoutIsSound(kMessageRecordFields, MessageRecord::kSize));

void decode(const uint8_t* bytes, MessageRecord* record);
void encode(const MessageRecord& record, uint8_t* bytes);

// Sets the repeated fields from the ones they repeat, for a new record.
inline void fillCopies(MessageRecord* record) { fillMirrors(kMessageRecordFields, record); }

// A field's place in the record; a text is read up to its first NUL.
struct FieldSlot {
  uint32_t offset;
  uint32_t width;
  bool text;
};
// The fields that tell one message from another: group, base letter,
// private flag, sender ID, sender system, recipient ID, recipient system,
// sender name, recipient name, subject, date, time.
inline constexpr std::array<std::string_view, 12> kMessageHeaderFieldNames = {
    "group",           "baseLetter", "privateFlag",   "senderId", "senderSystem", "recipientId",
    "recipientSystem", "senderName", "recipientName", "subject",  "date",         "time"};
inline constexpr size_t kMessageHeaderFields = kMessageHeaderFieldNames.size();
// Their rows in kMessageRecordFields; a name the table lacks does not
// compile.
inline constexpr std::array<size_t, kMessageHeaderFields> kMessageHeaderRows = [] {
  std::array<size_t, kMessageHeaderFields> rows{};
  for (size_t i = 0; i < kMessageHeaderFields; ++i) {
    rows[i] = indexOfField(kMessageRecordFields, kMessageHeaderFieldNames[i]);
    (void)kMessageRecordFields.at(rows[i]);  // past the table: not a constant
  }
  return rows;
}();
const FieldSlot* messageHeaderSlots();

}  // namespace brv
