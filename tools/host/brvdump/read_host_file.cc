/*
 * Reads a file to its end in pieces of up to 64 KiB.
 */
#include "tools/host/brvdump/read_host_file.h"

#include "platform/owned_file.h"

namespace brv::dump {

Result readHostFile(const std::string& path, std::vector<uint8_t>* bytes) {
  bytes->clear();
  OwnedFile file;
  Result result = file.open(path, readExisting);
  if (result != rc::ok) return result;
  uint8_t buffer[65536];
  uint32_t done = 0;
  // A good read of 0 bytes is the end of the file and leaves result ok. A failed read ends the
  // loop too, with bytes holding what came before it.
  while ((result = readFile(file.get(), buffer, sizeof buffer, &done)) == rc::ok && done > 0) {
    bytes->insert(bytes->end(), buffer, buffer + done);
  }
  return result;
}

}  // namespace brv::dump
