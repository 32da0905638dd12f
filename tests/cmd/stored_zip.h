// Writes small ZIP archives byte by byte, so that a test can hold members
// Info-ZIP zip would never write: names like "../x" or "NUL", a link, a
// method libzip lacks.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace brv::testing {

using ZipMember = std::pair<std::string, std::string>;  // stored name, data

// One member as the archive holds it.
struct RawMember {
  std::string name;
  std::string packed;  // the bytes as stored (compressed)
  uint32_t size = 0;   // unpacked
  uint32_t crc = 0;
  uint16_t method = 0;
  uint16_t flags = 0;
  uint32_t unixMode = 0100644;
};

uint32_t crc32(const std::string& data);

// A stored (uncompressed) member, and a symbolic link to `target`.
RawMember storedMember(const std::string& name, const std::string& data,
                       uint32_t unixMode = 0100644);
RawMember linkMember(const std::string& name, const std::string& target);

// The bytes of an archive holding `members` in order, all made on Unix and
// dated 2025-01-01 12:00.
std::string rawZip(const std::vector<RawMember>& members);
std::string storedZip(const std::vector<ZipMember>& members);

}  // namespace brv::testing
