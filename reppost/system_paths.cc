/*
 * Rewrites the record's directories in place and stops at the first one that does not fit, so on
 * false the slots before it are already remapped and the record is a mixture.
 */
#include "reppost/system_paths.h"

#include "lib/console.h"
#include "lib/shown_text.h"

namespace brv {

namespace {

bool remapSlot(std::string* directory, PathRemapper* remapper) {
  if (remapper->remapDirectory(*directory, SystemRecord::kDirectoryWidth)) {
    return true;
  }
  printMessage("\aError - directory \"%s\" is too long for its slot once remapped\r\n",
               shownText(*directory).c_str());
  return false;
}

}  // namespace

bool remapSystemPaths(SystemRecord* system, PathRemapper* remapper) {
  for (std::string& directory : system->directories) {
    if (!remapSlot(&directory, remapper)) return false;
  }
  for (std::string& area : system->area_dir) {
    // Only the area slots are tested for being empty; an empty entry in directories still goes
    // through the remapper.
    if (!area.empty() && !remapSlot(&area, remapper)) return false;
  }
  return true;
}

}  // namespace brv
