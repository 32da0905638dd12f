// NameIndexEntry: one 58-byte entry of a name index file user_<letter>.key
// (the letter is the first character of the last name):
//
//   offset  width  field
//   0       1      deleted (not 0: skip the entry)
//   1       4      userId (signed)
//   5       21     lastName
//   26      21     firstName
//   47      11     middleName
//
// `raw` keeps what lies after each name's NUL (see system_record.h).
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace brv {

struct NameIndexEntry {
  static constexpr uint32_t kSize = 58;

  uint8_t deleted = 0;
  int32_t userId = 0;
  std::string lastName;
  std::string firstName;
  std::string middleName;

  std::array<uint8_t, kSize> raw{};
};

void decode(const uint8_t* bytes, NameIndexEntry* entry);
void encode(const NameIndexEntry& entry, uint8_t* bytes);

}  // namespace brv
