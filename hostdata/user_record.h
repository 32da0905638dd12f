// UserRecord: one 1484-byte record of USER.DAT; the record number is the
// user ID (record n at n x 1484). kUserRecordFields below is its layout.
//
// `raw` carries every other byte unchanged (see system_record.h).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "hostdata/record_layout.h"
namespace brv {

struct UserRecord {
  static constexpr uint32_t kSize = 1484;
  static constexpr uint32_t kPointerWidth = 13;

  int8_t userNumber = 0;
  std::string lastName;
  std::string firstName;
  std::string middleName;
  std::string alias;
  std::string dateText;
  std::string timeText;
  std::array<std::string, 26> lastMessagePointers;
  uint16_t publicMessageCount = 0;
  uint16_t privateMessageCount = 0;
  char accountType = 0;
  uint8_t aliasFlag = 0;
  uint8_t outsideMailAllowed = 0;

  std::array<uint8_t, kSize> raw{};
};

inline constexpr std::array kUserRecordFields{
    reserved<UserRecord>("unnamed0", 0, 1),
    // a signed byte, widened by its readers
    field("userNumber", 1, &UserRecord::userNumber).described("number"),
    field("lastName", 2, 21, &UserRecord::lastName).described("last"),
    field("firstName", 23, 21, &UserRecord::firstName).described("first"),
    field("middleName", 44, 11, &UserRecord::middleName).described("middle"),
    field("alias", 55, 198, &UserRecord::alias)
        .described("alias"),  // the slot runs up to the date text
    field("dateText", 253, 11, &UserRecord::dateText).described("date"),  // mm?dd?yyyy
    field("timeText", 264, 6, &UserRecord::timeText).described("time"),   // hh?mm
    reserved<UserRecord>("unnamed270", 270, 724),
    // group 0's bases A to Z (8.3 names)
    textsField<&UserRecord::lastMessagePointers>("lastMessagePointers", 994,
                                                 UserRecord::kPointerWidth)
        .described("ptr_"),
    reserved<UserRecord>("unnamed1332", 1332, 96),
    field("publicMessageCount", 1428, &UserRecord::publicMessageCount).described("public"),
    field("privateMessageCount", 1430, &UserRecord::privateMessageCount).described("private"),
    reserved<UserRecord>("unnamed1432", 1432, 38),
    // a letter; U and M are ordinary
    field("accountType", 1470, &UserRecord::accountType).described("type"),
    reserved<UserRecord>("unnamed1471", 1471, 5),
    // not 0: the alias is the display name
    field("aliasFlag", 1476, &UserRecord::aliasFlag).described("aliasflag", KeyStyle::flag),
    field("outsideMailAllowed", 1477, &UserRecord::outsideMailAllowed)
        .described("outside", KeyStyle::flag),
    reserved<UserRecord>("unnamed1478", 1478, 6),
};
static_assert(layoutIsSound(kUserRecordFields, UserRecord::kSize));

void decode(const uint8_t* bytes, UserRecord* record);
void encode(const UserRecord& record, uint8_t* bytes);

}  // namespace brv
