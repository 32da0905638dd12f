#include "reppost/system_paths.h"

namespace brv {

void remapSystemPaths(SystemRecord* system, PathRemapper* remapper) {
  for (std::string& directory : system->directories) {
    remapper->remapDirectory(directory, SystemRecord::kDirectoryWidth);
  }
  for (std::string& area : system->area_dir) {
    if (!area.empty()) remapper->remapDirectory(area, SystemRecord::kDirectoryWidth);
  }
}

}  // namespace brv
