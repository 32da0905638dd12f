#include "fbasefix/extraction_directory.h"

#include "lib/command_runner.h"
#include "lib/console.h"
#include "lib/shown_text.h"
#include "platform/drives.h"
#include "platform/private_directory.h"

namespace brv {

ExtractionDirectory::~ExtractionDirectory() {
  // a scratch folder left behind costs only space
  if (!path_.empty()) (void)removeTree(path_);
}

Result ExtractionDirectory::make() {
  return makeUniquePrivateDirectory(currentDirectory(), "fbasefix-diz.", &path_);
}

Result ExtractionDirectory::run(const std::string& command, const ChildLimits& limits,
                                int* exitCode) {
  *exitCode = -1;
  std::string home = currentDirectory();
  if (changeDirectory(path_) != rc::ok) return rc::ok;
  *exitCode = runCommand(command, limits);
  Result back = changeDirectory(home);
  if (back != rc::ok)
    printText("\r\n Error %u changing back to \"%s\"\r\n", back, shownText(home).c_str());
  return back;
}

}  // namespace brv
