#include "hostdata/data_file.h"

#include "lib/console.h"
#include "lib/file_access.h"
#include "lib/shown_text.h"

namespace brv {

Result openDataFile(const std::string& path, OwnedFile* file) {
  *file = OwnedFile();  // only read: the writers close what they appended to
  bool exists = fileExists(path) == 1;
  Result result = file->open(path, exists ? sharedExisting : sharedCreate);
  if (result != rc::ok) {
    printMessage(exists ? "Error opening \"%s\" (rc=%u)\r\n" : "Error creating \"%s\" (rc=%u)\r\n",
                 shownText(path).c_str(), result.code());
    return result;
  }
  return rc::ok;
}

}  // namespace brv
