#include "hostdata/data_file.h"

#include "lib/console.h"
#include "lib/file_access.h"
#include "lib/shown_text.h"

namespace brv {

Result openDataFile(const std::string& path, Handle* handle) {
  // unchecked: each record appended to the file being replaced was checked
  // as it was written; a late error of a network volume at this close is lost
  if (*handle != kNoFile) (void)closeFile(*handle);
  *handle = kNoFile;
  bool exists = fileExists(path) == 1;
  Handle opened = kNoFile;
  Result result = openFile(path, exists ? sharedExisting : sharedCreate, &opened);
  if (result != rc::ok) {
    printMessage(exists ? "Error opening \"%s\" (rc=%u)\r\n" : "Error creating \"%s\" (rc=%u)\r\n",
                 shownText(path).c_str(), result.code());
    return result;
  }
  *handle = opened;
  return rc::ok;
}

}  // namespace brv
