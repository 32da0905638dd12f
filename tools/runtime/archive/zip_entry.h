// One member of a ZIP archive as its central directory describes it, read
// before anything is unpacked: its raw name, what it is, its sizes, method,
// encryption and date.
#pragma once

#include <cstdint>
#include <string>

namespace brv {

enum class MemberType { file, directory, link, special };

struct ZipEntry {
  uint64_t index = 0;
  std::string name;  // the bytes as stored, no code-page conversion
  MemberType type = MemberType::file;
  uint64_t size = 0;
  uint64_t packedSize = 0;
  uint16_t method = 0;
  bool encrypted = false;
  uint32_t crc = 0;
  int64_t modified = 0;  // seconds since the epoch
};

// What a Unix mode in a member's external attributes says it is; a mode
// without a type (0) is a plain file.
MemberType memberTypeOfUnixMode(uint32_t mode);

// The method's usual short name ("Stored", "Defl:N", "Implode"), or its
// number.
std::string methodName(uint16_t method);

}  // namespace brv
