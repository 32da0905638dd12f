// Writes a ZIP archive of N stored empty members (F0000000.TXT, ...), with
// the ZIP64 end records that more than 65,535 members need, straight to a
// file: packing a million real files would take longer than the listing.
// Usage: many_members_zip ARCHIVE N
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

void put(std::string* out, uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out->push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// Version, flags, method, time, date, CRC and both sizes (all 0 but the
// version and the date), the name's length and no extra field.
void putCommon(std::string* out, size_t nameLength) {
  put(out, 20, 2);
  put(out, 0, 2);
  put(out, 0, 2);
  put(out, 0x6000, 2);
  put(out, 0x5A21, 2);
  put(out, 0, 4);
  put(out, 0, 4);
  put(out, 0, 4);
  put(out, nameLength, 2);
  put(out, 0, 2);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: many_members_zip ARCHIVE N\n");
    return 2;
  }
  uint64_t count = std::strtoull(argv[2], nullptr, 10);
  std::FILE* file = std::fopen(argv[1], "wb");
  if (!file) return 1;
  std::string local, central;
  uint64_t offset = 0;
  for (uint64_t i = 0; i < count; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "F%07llu.TXT", static_cast<unsigned long long>(i));
    std::string n = name;
    local.clear();
    put(&local, 0x04034b50, 4);
    putCommon(&local, n.size());
    local += n;
    std::fwrite(local.data(), 1, local.size(), file);
    put(&central, 0x02014b50, 4);
    put(&central, 0x0314, 2);  // made on Unix
    putCommon(&central, n.size());
    put(&central, 0, 2);  // comment
    put(&central, 0, 2);  // disk
    put(&central, 0, 2);  // internal attributes
    put(&central, 0100644u << 16, 4);
    put(&central, offset, 4);
    central += n;
    offset += local.size();
  }
  std::fwrite(central.data(), 1, central.size(), file);
  std::string end;
  uint64_t end64 = offset + central.size();
  put(&end, 0x06064b50, 4);  // ZIP64 end record
  put(&end, 44, 8);
  put(&end, 45, 2);
  put(&end, 45, 2);
  put(&end, 0, 4);
  put(&end, 0, 4);
  put(&end, count, 8);
  put(&end, count, 8);
  put(&end, central.size(), 8);
  put(&end, offset, 8);
  put(&end, 0x07064b50, 4);  // its locator
  put(&end, 0, 4);
  put(&end, end64, 8);
  put(&end, 1, 4);
  put(&end, 0x06054b50, 4);  // the end record, its counts left to ZIP64
  put(&end, 0, 2);
  put(&end, 0, 2);
  put(&end, 0xFFFF, 2);
  put(&end, 0xFFFF, 2);
  put(&end, 0xFFFFFFFF, 4);
  put(&end, 0xFFFFFFFF, 4);
  put(&end, 0, 2);
  std::fwrite(end.data(), 1, end.size(), file);
  return std::fclose(file) == 0 ? 0 : 1;
}
