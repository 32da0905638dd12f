#include "tests/cmd/stored_zip.h"

#include <cstdint>

namespace brv::test {
namespace {

uint32_t crc32(const std::string& data) {
  uint32_t crc = 0xFFFFFFFFu;
  for (unsigned char byte : data) {
    crc ^= byte;
    for (int bit = 0; bit < 8; ++bit) {
      crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
  }
  return ~crc;
}

void put16(std::string* out, uint32_t value) {
  out->push_back(static_cast<char>(value & 0xFF));
  out->push_back(static_cast<char>((value >> 8) & 0xFF));
}

void put32(std::string* out, uint32_t value) {
  put16(out, value & 0xFFFF);
  put16(out, value >> 16);
}

// The fields local and central headers share: version needed, flags,
// method (stored), time, date, crc, sizes, name length, extra length.
void putCommon(std::string* out, const ZipMember& member) {
  put16(out, 10);
  put16(out, 0);
  put16(out, 0);
  put16(out, 0x6000);  // 12:00
  put16(out, 0x5A21);  // 2025-01-01
  put32(out, crc32(member.second));
  put32(out, member.second.size());
  put32(out, member.second.size());
  put16(out, member.first.size());
  put16(out, 0);
}

}  // namespace

std::string storedZip(const std::vector<ZipMember>& members) {
  std::string archive;
  std::string directory;
  for (const ZipMember& member : members) {
    uint32_t offset = archive.size();
    put32(&archive, 0x04034b50);
    putCommon(&archive, member);
    archive += member.first + member.second;
    put32(&directory, 0x02014b50);
    put16(&directory, 0x031E);  // made by Unix, version 3.0
    putCommon(&directory, member);
    put16(&directory, 0);            // comment length
    put16(&directory, 0);            // disk
    put16(&directory, 0);            // internal attributes
    put32(&directory, 0x81A40000u);  // -rw-r--r--
    put32(&directory, offset);
    directory += member.first;
  }
  uint32_t directoryOffset = archive.size();
  archive += directory;
  put32(&archive, 0x06054b50);
  put16(&archive, 0);
  put16(&archive, 0);
  put16(&archive, members.size());
  put16(&archive, members.size());
  put32(&archive, directory.size());
  put32(&archive, directoryOffset);
  put16(&archive, 0);
  return archive;
}

}  // namespace brv::test
