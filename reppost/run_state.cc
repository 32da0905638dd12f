/*
 * Derives the caller's account class, the packet paths and the archiver command from the record
 * and the remap rules the run has loaded.
 */
#include "reppost/run_state.h"

#include <cctype>

#include "lib/archiver.h"
#include "lib/console.h"
#include "lib/file_access.h"
#include "lib/shown_text.h"

namespace brv {

char RunState::accountType() const {
  // toupper takes only EOF or values that fit an unsigned char, so a byte above 127 must not reach
  // it as a negative char.
  return static_cast<char>(std::toupper(static_cast<unsigned char>(caller.accountType)));
}

bool RunState::ordinaryCaller() const {
  char type = accountType();
  return type == 'U' || type == 'M';
}

std::string RunState::packetPath(const std::string& name) const {
  return joinPath(system.pkt_dir(), name);
}

std::string RunState::zipTemplate(char operation) {
  ArchiverDirs dirs{system.ses_dir(), system.arc_dir(), &remapper, /*retryReads=*/true};
  return archiverCommand(dirs, "zip", operation);
}

bool RunState::remapWorkPath(std::string* path) {
  if (remapper.remapPath(*path, kWorkPathMax)) return true;
  printMessage("\aError - \"%s\" is too long once remapped\r\n", shownText(*path).c_str());
  return false;
}

}  // namespace brv
