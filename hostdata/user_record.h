// UserRecord: one 1484-byte record of USER.DAT; the record number is the
// user ID (record n at n x 1484). Named fields:
//
//   offset  width    field
//   1       1        userNumber (signed byte, widened by its readers)
//   2       21       lastName
//   23      21       firstName
//   44      11       middleName
//   55      198      alias (slot runs up to the date text)
//   253     11       dateText (mm?dd?yyyy)
//   264     6        timeText (hh?mm)
//   994     26 x 13  lastMessagePointers, group 0 bases A to Z (8.3 names)
//   1428    2        publicMessageCount
//   1430    2        privateMessageCount
//   1470    1        accountType (a letter; U and M are ordinary)
//   1476    1        aliasFlag (not 0: the alias is the display name)
//   1477    1        outsideMailAllowed
//
// `raw` carries every other byte unchanged (see system_record.h).
#pragma once

#include <array>
#include <cstdint>
#include <string>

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

void decode(const uint8_t* bytes, UserRecord* record);
void encode(const UserRecord& record, uint8_t* bytes);

}  // namespace brv
