// FileRecord: one 180-byte record of a file base's data file (FILE.DAT for
// base 0); record i at i x 180.
//
//   offset  width  field
//   0       1      positionByte
//   1       1      deleted
//   2       1      area (letter; case as stored)
//   3       1      hasPassword
//   4       1      markChar
//   5       15     fileName (8.3; empty: file removed)
//   20      11     password
//   31      11     fileDate (mm/dd/yyyy)
//   42      6      fileTime (HH:MM)
//   48      11     expiryDate (empty: never)
//   59      81     description
//   140     11     addedDate
//   151     4      reservedA
//   155     4      hasLongDesc
//   159     4      fileSize
//   163     4      reservedB
//   167     1      baseNumber
//   168     1      cdromDrive (0: not on a CD-ROM)
//   169     2      cdromPathIndex (entry of the CD-ROM catalogue)
//   171     9      reservedTail
//
// `raw` keeps what lies after each text's NUL (see system_record.h).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/files.h"
#include "platform/result.h"

namespace brv {

struct FileRecord {
  static constexpr uint32_t kSize = 180;
  // Where the date lies, for readers that need it alone (the date sort).
  static constexpr uint32_t kFileDateOffset = 31, kFileDateWidth = 11;

  uint8_t positionByte = 0;
  uint8_t deleted = 0;
  char area = 0;
  uint8_t hasPassword = 0;
  char markChar = 0;
  std::string fileName;
  std::string password;
  std::string fileDate;
  std::string fileTime;
  std::string expiryDate;
  std::string description;
  std::string addedDate;
  uint32_t reservedA = 0;
  uint32_t hasLongDesc = 0;
  uint32_t fileSize = 0;
  uint32_t reservedB = 0;
  uint8_t baseNumber = 0;
  char cdromDrive = 0;
  uint16_t cdromPathIndex = 0;
  std::array<uint8_t, 9> reservedTail{};

  std::array<uint8_t, kSize> raw{};
};

void decode(const uint8_t* bytes, FileRecord* record);
void encode(const FileRecord& record, uint8_t* bytes);

}  // namespace brv
