/*
 * Converts one name index entry between its 58 bytes on disk and its fields. decode keeps a copy
 * of the whole entry, and encode starts from that copy, so an entry that is read, changed and
 * written back keeps its unnamed bytes.
 */
#include "hostdata/name_index_entry.h"

#include <cstring>

#include "hostdata/coding.h"

namespace brv {
namespace {

constexpr uint32_t kDeleted = 0;
constexpr uint32_t kUserId = 1;
// The slots adjoin: 5 + 21 = 26, 26 + 21 = 47, and 47 + 11 = 58, the entry's size.
constexpr uint32_t kLastName = 5, kLastNameWidth = 21;
constexpr uint32_t kFirstName = 26, kFirstNameWidth = 21;
constexpr uint32_t kMiddleName = 47, kMiddleNameWidth = 11;

}  // namespace

void decode(const uint8_t* bytes, NameIndexEntry* e) {
  std::memcpy(e->raw.data(), bytes, NameIndexEntry::kSize);
  e->deleted = getU8(bytes + kDeleted);
  e->userId = getI32(bytes + kUserId);
  e->lastName = getText(bytes + kLastName, kLastNameWidth);
  e->firstName = getText(bytes + kFirstName, kFirstNameWidth);
  e->middleName = getText(bytes + kMiddleName, kMiddleNameWidth);
}

void encode(const NameIndexEntry& e, uint8_t* bytes) {
  // Has to come before the puts below, or it would overwrite the new field values with the old
  // ones.
  std::memcpy(bytes, e.raw.data(), NameIndexEntry::kSize);
  putU8(bytes + kDeleted, e.deleted);
  putI32(bytes + kUserId, e.userId);
  putText(bytes + kLastName, kLastNameWidth, e.lastName);
  putText(bytes + kFirstName, kFirstNameWidth, e.firstName);
  putText(bytes + kMiddleName, kMiddleNameWidth, e.middleName);
}

}  // namespace brv
