/*
 * Converts message base records between their 1250 stored bytes and four named fields; everything
 * else is carried in `raw`.
 */
#include "hostdata/msg_base_record.h"

#include <cstring>

#include "hostdata/coding.h"

namespace brv {
namespace {

constexpr uint32_t kBaseName = 6, kBaseNameWidth = 41;
constexpr uint32_t kTextDirectory = 47, kTextDirectoryWidth = 41;
// 88 + 1159 = 1247, so the path slot reaches right up to the flag.
constexpr uint32_t kDataFilePath = 88, kDataFilePathWidth = 1159;
constexpr uint32_t kBaseFlag = 1247;

}  // namespace

void decode(const uint8_t* bytes, MsgBaseRecord* r) {
  std::memcpy(r->raw.data(), bytes, MsgBaseRecord::kSize);
  r->baseName = getText(bytes + kBaseName, kBaseNameWidth);
  r->textDirectory = getText(bytes + kTextDirectory, kTextDirectoryWidth);
  r->dataFilePath = getText(bytes + kDataFilePath, kDataFilePathWidth);
  r->baseFlag = getU8(bytes + kBaseFlag);
}

void encode(const MsgBaseRecord& r, uint8_t* bytes) {
  // Comes before the puts, which then replace only the named fields; bytes 0 to 5, 1248 and 1249
  // stay as decoded.
  std::memcpy(bytes, r.raw.data(), MsgBaseRecord::kSize);
  putText(bytes + kBaseName, kBaseNameWidth, r.baseName);
  putText(bytes + kTextDirectory, kTextDirectoryWidth, r.textDirectory);
  putText(bytes + kDataFilePath, kDataFilePathWidth, r.dataFilePath);
  putU8(bytes + kBaseFlag, r.baseFlag);
}

}  // namespace brv
