/*
 * Converts a user record between its 1484 bytes on disk and the fields of UserRecord. Decoding
 * keeps a full copy of the bytes in `raw` besides filling the fields; encoding lays that copy down
 * first and writes the fields over it. A record that is decoded, changed and encoded therefore
 * keeps the bytes that no field covers. Both directions use the same offset constants, so a change
 * to the layout reaches both.
 */
#include "hostdata/user_record.h"

#include <cstring>

#include "hostdata/coding.h"

namespace brv {
namespace {

constexpr uint32_t kUserNumber = 1;
// The text slots adjoin, each starting where the one before ends: 2 + 21 = 23, 23 + 21 = 44, and
// so on up to 264. Widening one would run into the next.
constexpr uint32_t kLastName = 2, kLastNameWidth = 21;
constexpr uint32_t kFirstName = 23, kFirstNameWidth = 21;
constexpr uint32_t kMiddleName = 44, kMiddleNameWidth = 11;
constexpr uint32_t kAlias = 55, kAliasWidth = 198;
constexpr uint32_t kDateText = 253, kDateTextWidth = 11;
constexpr uint32_t kTimeText = 264, kTimeTextWidth = 6;
constexpr uint32_t kPointers = 994;
constexpr uint32_t kPublicCount = 1428;
constexpr uint32_t kPrivateCount = 1430;
constexpr uint32_t kAccountType = 1470;
constexpr uint32_t kAliasFlag = 1476;
constexpr uint32_t kOutsideMail = 1477;
constexpr uint32_t kPointerWidth = UserRecord::kPointerWidth;

}  // namespace

void decode(const uint8_t* bytes, UserRecord* r) {
  std::memcpy(r->raw.data(), bytes, UserRecord::kSize);
  r->userNumber = getI8(bytes + kUserNumber);
  r->lastName = getText(bytes + kLastName, kLastNameWidth);
  r->firstName = getText(bytes + kFirstName, kFirstNameWidth);
  r->middleName = getText(bytes + kMiddleName, kMiddleNameWidth);
  r->alias = getText(bytes + kAlias, kAliasWidth);
  r->dateText = getText(bytes + kDateText, kDateTextWidth);
  r->timeText = getText(bytes + kTimeText, kTimeTextWidth);
  for (int i = 0; i < 26; ++i) {
    // Slots are 13 bytes apart, so the last one, i = 25, starts at 994 + 325 = 1319.
    r->lastMessagePointers[i] = getText(bytes + kPointers + kPointerWidth * i, kPointerWidth);
  }
  r->publicMessageCount = getU16(bytes + kPublicCount);
  r->privateMessageCount = getU16(bytes + kPrivateCount);
  r->accountType = static_cast<char>(bytes[kAccountType]);
  r->aliasFlag = getU8(bytes + kAliasFlag);
  r->outsideMailAllowed = getU8(bytes + kOutsideMail);
}

void encode(const UserRecord& r, uint8_t* bytes) {
  // This has to come before the field writes: done later, it would put the old values from `raw`
  // back over changed fields. In a record that was never decoded, `raw` is all zeros.
  std::memcpy(bytes, r.raw.data(), UserRecord::kSize);
  putI8(bytes + kUserNumber, r.userNumber);
  putText(bytes + kLastName, kLastNameWidth, r.lastName);
  putText(bytes + kFirstName, kFirstNameWidth, r.firstName);
  putText(bytes + kMiddleName, kMiddleNameWidth, r.middleName);
  putText(bytes + kAlias, kAliasWidth, r.alias);
  putText(bytes + kDateText, kDateTextWidth, r.dateText);
  putText(bytes + kTimeText, kTimeTextWidth, r.timeText);
  for (int i = 0; i < 26; ++i) {
    putText(bytes + kPointers + kPointerWidth * i, kPointerWidth, r.lastMessagePointers[i]);
  }
  putU16(bytes + kPublicCount, r.publicMessageCount);
  putU16(bytes + kPrivateCount, r.privateMessageCount);
  bytes[kAccountType] = static_cast<uint8_t>(r.accountType);
  putU8(bytes + kAliasFlag, r.aliasFlag);
  putU8(bytes + kOutsideMail, r.outsideMailAllowed);
}

}  // namespace brv
