#include "platform/file_kind.h"

#include <sys/stat.h>

#include "platform/paths.h"

namespace brv {

bool isPlainRegularFile(const std::string& path) {
  std::string linuxPath;
  if (translatePath(path, &linuxPath) != rc::ok) return false;
  struct stat status;
  return lstat(linuxPath.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

}  // namespace brv
