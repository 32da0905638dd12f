#include "reppost/run_state.h"

#include <cctype>

#include "lib/archiver.h"
#include "lib/console.h"
#include "lib/file_access.h"
#include "lib/shown_text.h"

namespace brv {

char accountType(const UserRecord& caller) {
  return static_cast<char>(std::toupper(static_cast<unsigned char>(caller.accountType)));
}

bool ordinaryCaller(const UserRecord& caller) {
  char type = accountType(caller);
  return type == 'U' || type == 'M';
}

std::string RunSetup::packetPath(const std::string& name) const {
  return joinPath(system.pkt_dir(), name);
}

std::string RunSetup::zipTemplate(char operation) const {
  ArchiverDirs dirs{system.ses_dir(), system.arc_dir(), &remapper, /*retryReads=*/true};
  return archiverCommand(dirs, "zip", operation);
}

bool RunSetup::remapWorkPath(std::string* path) const {
  if (remapper.remapPath(*path, kWorkPathMax)) return true;
  printMessage("\aError - \"%s\" is too long once remapped\r\n", shownText(*path).c_str());
  return false;
}

}  // namespace brv
