/*
 * Decides whether a host path stays on a drive by comparing real paths, with links followed on
 * both sides.
 */
#include "platform/link_target.h"

#include <limits.h>
#include <stdlib.h>

#include "platform/drives.h"
#include "platform/paths.h"

namespace brv {
namespace {

bool resolved(const std::string& hostPath, std::string* real) {
  char buffer[PATH_MAX];
  if (realpath(hostPath.c_str(), buffer) == nullptr) return false;
  *real = buffer;
  return true;
}

}  // namespace

bool resolvesInsideDrive(const std::string& path, char letter) {
  std::string hostPath, target, drive;
  if (translatePath(path, &hostPath) != rc::ok || !resolved(hostPath, &target)) return false;
  std::string directory = driveDirectory(letter);
  if (directory.empty() || !resolved(directory, &drive)) return false;
  if (drive == "/") return true;
  // The added slash keeps siblings out: for a drive at /d/c, /d/c/x matches and /d/cx does not.
  return target == drive || target.rfind(drive + "/", 0) == 0;
}

}  // namespace brv
