/*
 * Builds ZIP archives in memory by appending little-endian fields to strings. One pass over the
 * members writes each local header and its bytes while collecting the matching central entry in a
 * second string, appended after the last member. Method, sizes and CRC go in as the RawMember
 * gives them, so a caller may change them after storedMember has filled them in for uncompressed
 * data.
 */
#include "tests/cmd/stored_zip.h"

namespace brv::testing {
namespace {

void put16(std::string* out, uint32_t value) {
  out->push_back(static_cast<char>(value & 0xFF));
  out->push_back(static_cast<char>((value >> 8) & 0xFF));
}

void put32(std::string* out, uint32_t value) {
  put16(out, value & 0xFFFF);
  put16(out, value >> 16);
}

// The fields local and central headers share: version needed, flags,
// method, time, date, crc, sizes, name length, extra length.
void putCommon(std::string* out, const RawMember& member) {
  put16(out, 10);
  put16(out, member.flags);
  put16(out, member.method);
  put16(out, 0x6000);  // 12:00
  put16(out, 0x5A21);  // 2025-01-01
  put32(out, member.crc);
  put32(out, member.packed.size());
  put32(out, member.size);
  put16(out, member.name.size());
  put16(out, 0);
}

}  // namespace

// The bracket 0u - (crc & 1u) is all ones when the low bit is set and zero otherwise, which
// applies the polynomial without a branch. Empty data gives 0.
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

RawMember storedMember(const std::string& name, const std::string& data, uint32_t unixMode) {
  RawMember member;
  member.name = name;
  member.packed = data;
  member.size = data.size();
  member.crc = crc32(data);
  member.unixMode = unixMode;
  return member;
}

RawMember linkMember(const std::string& name, const std::string& target) {
  return storedMember(name, target, 0120777);
}

std::string rawZip(const std::vector<RawMember>& members) {
  std::string archive;
  std::string directory;
  for (const RawMember& member : members) {
    // Taken before the local header is appended, because the central entry must point at that
    // header's first byte; the first member gets 0.
    uint32_t offset = archive.size();
    put32(&archive, 0x04034b50);
    putCommon(&archive, member);
    archive += member.name + member.packed;
    put32(&directory, 0x02014b50);
    put16(&directory, 0x031E);  // made by Unix, version 3.0
    putCommon(&directory, member);
    put16(&directory, 0);  // comment length
    put16(&directory, 0);  // disk
    put16(&directory, 0);  // internal attributes
    // The Unix mode belongs in the upper half: 0100644 is 0x81A4 and gives 0x81A40000.
    put32(&directory, member.unixMode << 16);
    put32(&directory, offset);
    directory += member.name;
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

std::string storedZip(const std::vector<ZipMember>& members) {
  std::vector<RawMember> raw;
  for (const ZipMember& member : members) raw.push_back(storedMember(member.first, member.second));
  return rawZip(raw);
}

}  // namespace brv::testing
