/*
 * Converts the system configuration record between its bytes and SystemRecord, and compares its
 * version text with the one this suite expects. decode stores the whole record in `raw` before it
 * extracts the named fields. encode lays `raw` down and then writes the fields over it, so a
 * changed field wins over its old bytes. The offsets are shared by both directions, and a new
 * field needs a line in each.
 */
#include "hostdata/system_record.h"

#include <cctype>
#include <cstring>

#include "hostdata/coding.h"

namespace brv {
namespace {

constexpr uint32_t kVersionText = 1, kVersionWidth = 57;
constexpr uint32_t kDateStyle = 58;
constexpr uint32_t kNodeNumber = 60;
// Twelve slots of 66 bytes end at 952 + 792 = 1744, where the area directories begin.
constexpr uint32_t kDirectories = 952;
constexpr uint32_t kAreaDirs = 1744;
constexpr uint32_t kLongDescSubdir = 5922;
constexpr uint32_t kSerialNumber = 6000;
constexpr uint32_t kScrambleText = 6004;
constexpr uint32_t kQwkBbsId = 6446, kQwkBbsIdWidth = 14;
constexpr uint32_t kOutsideMailUser = 6460;
constexpr uint32_t kSystemByte = 6529;
constexpr uint32_t kWidth = SystemRecord::kDirectoryWidth;

}  // namespace

void decode(const uint8_t* bytes, SystemRecord* r) {
  std::memcpy(r->raw.data(), bytes, SystemRecord::kSize);
  r->versionText = getText(bytes + kVersionText, kVersionWidth);
  r->dateStyle = static_cast<char>(bytes[kDateStyle]);
  r->nodeNumber = getI8(bytes + kNodeNumber);
  for (int i = 0; i < SystemRecord::kDirectoryCount; ++i) {
    // A slot filled to its last byte has no NUL; its text is then the full 66 characters and does
    // not run into the next slot.
    r->directories[i] = getText(bytes + kDirectories + kWidth * i, kWidth);
  }
  for (int i = 0; i < 26; ++i) {
    r->area_dir[i] = getText(bytes + kAreaDirs + kWidth * i, kWidth);
  }
  r->longDescSubdir = static_cast<char>(bytes[kLongDescSubdir]);
  r->serialNumber = getU32(bytes + kSerialNumber);
  r->scrambleMessageText = getU8(bytes + kScrambleText);
  r->qwkBbsId = getText(bytes + kQwkBbsId, kQwkBbsIdWidth);
  r->outsideMailUserId = getU32(bytes + kOutsideMailUser);
  r->systemByte = getU8(bytes + kSystemByte);
}

void encode(const SystemRecord& r, uint8_t* bytes) {
  // Must stay first: it also fills the gaps between the fields, which nothing below writes.
  std::memcpy(bytes, r.raw.data(), SystemRecord::kSize);
  putText(bytes + kVersionText, kVersionWidth, r.versionText);
  bytes[kDateStyle] = static_cast<uint8_t>(r.dateStyle);
  putI8(bytes + kNodeNumber, r.nodeNumber);
  for (int i = 0; i < SystemRecord::kDirectoryCount; ++i) {
    putText(bytes + kDirectories + kWidth * i, kWidth, r.directories[i]);
  }
  for (int i = 0; i < 26; ++i) {
    putText(bytes + kAreaDirs + kWidth * i, kWidth, r.area_dir[i]);
  }
  bytes[kLongDescSubdir] = static_cast<uint8_t>(r.longDescSubdir);
  putU32(bytes + kSerialNumber, r.serialNumber);
  putU8(bytes + kScrambleText, r.scrambleMessageText);
  putText(bytes + kQwkBbsId, kQwkBbsIdWidth, r.qwkBbsId);
  putU32(bytes + kOutsideMailUser, r.outsideMailUserId);
  putU8(bytes + kSystemByte, r.systemByte);
}

std::string versionBeforeLetter(const std::string& version) {
  size_t i = 0;
  // isalpha is undefined for negative values, which a char above 0x7F can be, hence the cast. A
  // text without letters is returned whole, and one that starts with a letter gives an empty
  // string.
  while (i < version.size() && !std::isalpha(static_cast<unsigned char>(version[i]))) {
    ++i;
  }
  return version.substr(0, i);
}

bool versionMatches(const SystemRecord& record, VersionTest test) {
  if (test == VersionTest::wholeText) return record.versionText == kHostVersion;
  // "9.00A1" matches because both sides are cut to "9.00"; "9.01D2" does not.
  return versionBeforeLetter(record.versionText) == versionBeforeLetter(kHostVersion);
}

}  // namespace brv
