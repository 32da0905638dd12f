// Data files as an earlier run left them: `count` records, each with its
// position byte, so that a test sees any byte a failed append left behind.
#pragma once

#include <string>

#include "hostdata/file_record.h"
#include "hostdata/message_record.h"

namespace brv::testing {

inline std::string earlierMessages(int count) {
  std::string bytes;
  for (int i = 0; i < count; ++i) {
    MessageRecord r;
    r.positionByte = static_cast<uint8_t>(i);
    r.baseLetter = 'A';
    r.subject = "earlier " + std::to_string(i);
    r.senderName = "SOMEBODY";
    uint8_t raw[MessageRecord::kSize];
    encode(r, raw);
    bytes.append(reinterpret_cast<const char*>(raw), sizeof raw);
  }
  return bytes;
}

inline std::string earlierFiles(int count) {
  std::string bytes;
  for (int i = 0; i < count; ++i) {
    FileRecord r;
    r.positionByte = static_cast<uint8_t>(i);
    r.area = 'C';
    r.fileName = "OLD" + std::to_string(i) + ".TXT";
    uint8_t raw[FileRecord::kSize];
    encode(r, raw);
    bytes.append(reinterpret_cast<const char*>(raw), sizeof raw);
  }
  return bytes;
}

}  // namespace brv::testing
