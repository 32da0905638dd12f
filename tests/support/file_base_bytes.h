// filebase.brv as the host stores it, for the test fixtures that lay one out.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "hostdata/file_base_record.h"
#include "hostdata/scramble_key.h"

namespace brv::testing {

// The bytes of filebase.brv holding `bases` (record k - 1 for base k), each
// record scrambled.
inline std::string fileBaseBytes(const std::vector<FileBaseRecord>& bases) {
  std::string bytes;
  for (const FileBaseRecord& base : bases) {
    uint8_t record[FileBaseRecord::kSize];
    encode(base, record);
    xorWithScrambleKey(record, sizeof record);
    bytes.append(reinterpret_cast<char*>(record), sizeof record);
  }
  return bytes;
}

}  // namespace brv::testing
