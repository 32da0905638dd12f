/*
 * Reads a file once in 64 KiB pieces, feeding each to zlib's running CRC and adding up the length,
 * so memory use does not grow with the file.
 */
#include "tools/runtime/archive/file_crc.h"

#include <zlib.h>

#include <vector>

#include "platform/owned_file.h"

namespace brv {

Result fileCrc(const std::string& path, uint32_t* crc, uint64_t* size) {
  OwnedFile file;
  Result result = file.open(path, readExisting);
  // Neither output is written when the open fails.
  if (result != rc::ok) return result;
  uLong sum = crc32(0L, Z_NULL, 0);
  *size = 0;
  std::vector<unsigned char> buffer(64 * 1024);
  for (;;) {
    uint32_t got = 0;
    result = readFile(file.get(), buffer.data(), buffer.size(), &got);
    // A read error leaves the loop too; the outputs then cover only the bytes before it, and the
    // returned result tells.
    if (result != rc::ok || got == 0) break;
    sum = crc32(sum, buffer.data(), got);
    *size += got;
  }
  *crc = static_cast<uint32_t>(sum);
  return result;
}

}  // namespace brv
