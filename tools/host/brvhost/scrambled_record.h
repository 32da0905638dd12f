// A filebase.brv or msgbase.brv record as it lies on disk: encoded, then
// XORed with the scramble key.
#pragma once

#include <cstdint>
#include <string>

#include "hostdata/scramble_key.h"

namespace brv {

template <typename Record>
std::string scrambledRecord(const Record& record) {
  std::string bytes(Record::kSize, '\0');
  uint8_t* data = reinterpret_cast<uint8_t*>(bytes.data());
  encode(record, data);
  xorWithScrambleKey(data, bytes.size());
  return bytes;
}

}  // namespace brv
