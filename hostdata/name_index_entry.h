// NameIndexEntry: one 58-byte entry of a name index file user_<letter>.key
// (the letter is the first character of the last name); its layout is
// kNameIndexEntryFields below.
//
// `raw` keeps what lies after each name's NUL (see system_record.h).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "hostdata/record_layout.h"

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

inline constexpr std::array kNameIndexEntryFields{
    field("deleted", 0, &NameIndexEntry::deleted),  // not 0: skip the entry
    field("userId", 1, &NameIndexEntry::userId),
    field("lastName", 5, 21, &NameIndexEntry::lastName),
    field("firstName", 26, 21, &NameIndexEntry::firstName),
    field("middleName", 47, 11, &NameIndexEntry::middleName),
};
static_assert(layoutIsSound(kNameIndexEntryFields, NameIndexEntry::kSize));

void decode(const uint8_t* bytes, NameIndexEntry* entry);
void encode(const NameIndexEntry& entry, uint8_t* bytes);

}  // namespace brv
