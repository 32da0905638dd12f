// FileRecord: one 180-byte record of a file base's data file (FILE.DAT for
// base 0); record i at i x 180. kFileRecordFields below is its layout: the
// codec, brvdump, brvhost and the format notes all follow that table, so a
// new field is a row there and a member here.
//
// `raw` keeps what lies after each text's NUL (see system_record.h).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "hostdata/record_layout.h"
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

// In offset order; brvhost's keys beside the fields they set.
inline constexpr std::array kFileRecordFields{
    field("positionByte", 0, &FileRecord::positionByte),
    field("deleted", 1, &FileRecord::deleted).described("deleted", KeyStyle::flag),
    field("area", 2, &FileRecord::area),  // letter; case as stored
    field("hasPassword", 3, &FileRecord::hasPassword).described("haspassword", KeyStyle::flag),
    field("markChar", 4, &FileRecord::markChar).described("mark"),
    field("fileName", 5, 15, &FileRecord::fileName),  // 8.3; empty: file removed
    field("password", 20, 11, &FileRecord::password).described("password"),
    field("fileDate", 31, 11, &FileRecord::fileDate).described("filedate"),    // mm/dd/yyyy
    field("fileTime", 42, 6, &FileRecord::fileTime).described("filetime"),     // HH:MM
    field("expiryDate", 48, 11, &FileRecord::expiryDate).described("expiry"),  // empty: never
    field("description", 59, 81, &FileRecord::description).described("desc"),
    field("addedDate", 140, 11, &FileRecord::addedDate).described("added"),
    field("reservedA", 151, &FileRecord::reservedA),
    field("hasLongDesc", 155, &FileRecord::hasLongDesc).described("longdesc"),
    field("fileSize", 159, &FileRecord::fileSize).described("size"),
    field("reservedB", 163, &FileRecord::reservedB),
    field("baseNumber", 167, &FileRecord::baseNumber).described("basenum"),
    // 0: not on a CD-ROM
    field("cdromDrive", 168, &FileRecord::cdromDrive).described("cdrom", KeyStyle::drive),
    // the entry of the CD-ROM catalogue
    field("cdromPathIndex", 169, &FileRecord::cdromPathIndex).described("cdindex"),
    bytesField<&FileRecord::reservedTail>("reservedTail", 171),
};
static_assert(layoutIsSound(kFileRecordFields, FileRecord::kSize));

// Where the fields that readers take straight from a record's bytes lie.
inline constexpr uint32_t kFileRecordDeletedAt = fieldOffset(kFileRecordFields, "deleted");
inline constexpr uint32_t kFileRecordAreaAt = fieldOffset(kFileRecordFields, "area");
inline constexpr uint32_t kFileRecordNameAt = fieldOffset(kFileRecordFields, "fileName");
inline constexpr uint32_t kFileRecordDateAt = fieldOffset(kFileRecordFields, "fileDate");
inline constexpr uint32_t kFileRecordTimeAt = fieldOffset(kFileRecordFields, "fileTime");
inline constexpr uint32_t kFileRecordAddedAt = fieldOffset(kFileRecordFields, "addedDate");
inline constexpr uint32_t kFileRecordDateWidth = fieldWidth(kFileRecordFields, "fileDate");
static_assert(FileRecord::kFileDateOffset == kFileRecordDateAt &&
              FileRecord::kFileDateWidth == kFileRecordDateWidth);

void decode(const uint8_t* bytes, FileRecord* record);
void encode(const FileRecord& record, uint8_t* bytes);

}  // namespace brv
