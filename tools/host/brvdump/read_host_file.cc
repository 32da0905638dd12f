/*
 * Loads a whole file into a byte vector, in pieces of up to 64 KiB.
 */
#include "tools/host/brvdump/read_host_file.h"

#include "platform/files.h"

namespace brv::dump {

Result readHostFile(const std::string& path, std::vector<uint8_t>* bytes) {
  bytes->clear();
  Handle handle = kNoFile;
  Result result = openFile(path, readExisting, &handle);
  if (result != rc::ok) return result;
  uint8_t buffer[65536];
  uint32_t done = 0;
  // A successful read of 0 bytes ends the loop; after a failed read the bytes gathered before it
  // stay in the vector.
  while ((result = readFile(handle, buffer, sizeof buffer, &done)) == rc::ok && done > 0) {
    bytes->insert(bytes->end(), buffer, buffer + done);
  }
  (void)closeFile(handle);  // the file was only read
  return result;
}

}  // namespace brv::dump
