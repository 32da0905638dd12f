/*
 * Reads a file in blocks of 64 KB, carrying the checksum and byte count along.
 */
#include "tools/runtime/archive/file_crc.h"

#include <zlib.h>

#include <vector>

#include "platform/files.h"

namespace brv {

Result fileCrc(const std::string& path, uint32_t* crc, uint64_t* size) {
  Handle handle = kNoFile;
  Result result = openFile(path, readExisting, &handle);
  if (result != rc::ok) return result;
  uLong sum = crc32(0L, Z_NULL, 0);
  *size = 0;
  std::vector<unsigned char> buffer(64 * 1024);
  for (;;) {
    uint32_t got = 0;
    result = readFile(handle, buffer.data(), buffer.size(), &got);
    // End of file and a read error both leave the loop here, so that the handle is closed; result
    // tells them apart.
    if (result != rc::ok || got == 0) break;
    sum = crc32(sum, buffer.data(), got);
    *size += got;
  }
  closeFile(handle);
  *crc = static_cast<uint32_t>(sum);
  return result;
}

}  // namespace brv
