/*
 * Converts a descrambled file base record to fields and back. Bytes without a field travel in raw.
 */
#include "hostdata/file_base_record.h"

#include <cstring>

#include "hostdata/coding.h"

namespace brv {
namespace {

constexpr uint32_t kActive = 4;
constexpr uint32_t kDataFilePath = 47, kDataFilePathWidth = 41;
constexpr uint32_t kAreaDirs = 88;
constexpr uint32_t kWidth = FileBaseRecord::kAreaDirWidth;

}  // namespace

void decode(const uint8_t* bytes, FileBaseRecord* r) {
  std::memcpy(r->raw.data(), bytes, FileBaseRecord::kSize);
  r->active = getU16(bytes + kActive);
  r->dataFilePath = getText(bytes + kDataFilePath, kDataFilePathWidth);
  for (int i = 0; i < 26; ++i) {
    // Area Z, i = 25, starts at 88 + 41 x 25 = 1113 and ends at 1153.
    r->areaDir[i] = getText(bytes + kAreaDirs + kWidth * i, kWidth);
  }
}

void encode(const FileBaseRecord& r, uint8_t* bytes) {
  // Must come first: putText compares with, and partly keeps, the bytes already there.
  std::memcpy(bytes, r.raw.data(), FileBaseRecord::kSize);
  putU16(bytes + kActive, r.active);
  putText(bytes + kDataFilePath, kDataFilePathWidth, r.dataFilePath);
  for (int i = 0; i < 26; ++i) {
    putText(bytes + kAreaDirs + kWidth * i, kWidth, r.areaDir[i]);
  }
}

}  // namespace brv
