#include "hostdata/file_record.h"

#include <cstring>

#include "hostdata/coding.h"

namespace brv {
namespace {

constexpr uint32_t kPositionByte = 0;
constexpr uint32_t kDeleted = 1;
constexpr uint32_t kArea = 2;
constexpr uint32_t kHasPassword = 3;
constexpr uint32_t kMarkChar = 4;
constexpr uint32_t kFileName = 5, kFileNameWidth = 15;
constexpr uint32_t kPassword = 20, kPasswordWidth = 11;
constexpr uint32_t kFileDate = FileRecord::kFileDateOffset, kDateWidth = FileRecord::kFileDateWidth;
constexpr uint32_t kFileTime = 42, kTimeWidth = 6;
constexpr uint32_t kExpiryDate = 48;
constexpr uint32_t kDescription = 59, kDescriptionWidth = 81;
constexpr uint32_t kAddedDate = 140;
constexpr uint32_t kReservedA = 151;
constexpr uint32_t kHasLongDesc = 155;
constexpr uint32_t kFileSize = 159;
constexpr uint32_t kReservedB = 163;
constexpr uint32_t kBaseNumber = 167;
constexpr uint32_t kCdromDrive = 168;
constexpr uint32_t kCdromPathIndex = 169;
constexpr uint32_t kReservedTail = 171;

}  // namespace

void decode(const uint8_t* bytes, FileRecord* r) {
  std::memcpy(r->raw.data(), bytes, FileRecord::kSize);
  r->positionByte = getU8(bytes + kPositionByte);
  r->deleted = getU8(bytes + kDeleted);
  r->area = static_cast<char>(bytes[kArea]);
  r->hasPassword = getU8(bytes + kHasPassword);
  r->markChar = static_cast<char>(bytes[kMarkChar]);
  r->fileName = getText(bytes + kFileName, kFileNameWidth);
  r->password = getText(bytes + kPassword, kPasswordWidth);
  r->fileDate = getText(bytes + kFileDate, kDateWidth);
  r->fileTime = getText(bytes + kFileTime, kTimeWidth);
  r->expiryDate = getText(bytes + kExpiryDate, kDateWidth);
  r->description = getText(bytes + kDescription, kDescriptionWidth);
  r->addedDate = getText(bytes + kAddedDate, kDateWidth);
  r->reservedA = getU32(bytes + kReservedA);
  r->hasLongDesc = getU32(bytes + kHasLongDesc);
  r->fileSize = getU32(bytes + kFileSize);
  r->reservedB = getU32(bytes + kReservedB);
  r->baseNumber = getU8(bytes + kBaseNumber);
  r->cdromDrive = static_cast<char>(bytes[kCdromDrive]);
  r->cdromPathIndex = getU16(bytes + kCdromPathIndex);
  std::memcpy(r->reservedTail.data(), bytes + kReservedTail, r->reservedTail.size());
}

void encode(const FileRecord& r, uint8_t* bytes) {
  std::memcpy(bytes, r.raw.data(), FileRecord::kSize);
  putU8(bytes + kPositionByte, r.positionByte);
  putU8(bytes + kDeleted, r.deleted);
  bytes[kArea] = static_cast<uint8_t>(r.area);
  putU8(bytes + kHasPassword, r.hasPassword);
  bytes[kMarkChar] = static_cast<uint8_t>(r.markChar);
  putText(bytes + kFileName, kFileNameWidth, r.fileName);
  putText(bytes + kPassword, kPasswordWidth, r.password);
  putText(bytes + kFileDate, kDateWidth, r.fileDate);
  putText(bytes + kFileTime, kTimeWidth, r.fileTime);
  putText(bytes + kExpiryDate, kDateWidth, r.expiryDate);
  putText(bytes + kDescription, kDescriptionWidth, r.description);
  putText(bytes + kAddedDate, kDateWidth, r.addedDate);
  putU32(bytes + kReservedA, r.reservedA);
  putU32(bytes + kHasLongDesc, r.hasLongDesc);
  putU32(bytes + kFileSize, r.fileSize);
  putU32(bytes + kReservedB, r.reservedB);
  putU8(bytes + kBaseNumber, r.baseNumber);
  bytes[kCdromDrive] = static_cast<uint8_t>(r.cdromDrive);
  putU16(bytes + kCdromPathIndex, r.cdromPathIndex);
  std::memcpy(bytes + kReservedTail, r.reservedTail.data(), r.reservedTail.size());
}

}  // namespace brv
