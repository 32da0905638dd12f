#include "fbasefix/file_lookup.h"

#include "platform/dirsearch.h"

namespace brv {

bool lookUpFile(const std::string& path, FoundOnDisk* found) {
  FileInfo info;
  if (queryPathInfo(path, &info) != rc::ok || (info.attributes & attr::directory) != 0) {
    return false;
  }
  found->size = info.size;
  found->written = info.written;
  return true;
}

}  // namespace brv
