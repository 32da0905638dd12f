/*
 * Both calls go through the node's remapper, and the existence check is itself an open and close,
 * so it sees the file a real open would.
 */
#include "reppost/host_files.h"

namespace brv {

int remappedFileExists(PathRemapper* remapper, const std::string& path) {
  Handle handle = kNoFile;
  if (openRemapped(remapper, path, readExisting, &handle) != rc::ok) return 0;
  closeFile(handle);
  return 1;
}

Result openRemapped(PathRemapper* remapper, const std::string& path,
                    OpenKind kind, Handle* handle) {
  return remapper->openRemapped(path, kind.flag, kind.mode, handle);
}

}  // namespace brv
