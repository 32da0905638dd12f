/*
 * Turns a caller's path into an absolute Linux path by translating it and then resolving it
 * against the current directory; linuxPath is written only when both steps succeed.
 */
#include "tools/runtime/archive/host_path.h"

#include <filesystem>
#include <system_error>

#include "platform/paths.h"

namespace brv {

bool hostPath(const std::string& path, std::string* linuxPath, std::string* error) {
  std::string translated;
  Result rc = translatePath(path, &translated);
  if (rc != rc::ok) {
    *error = "cannot translate " + path + " (code " + std::to_string(rc.code()) +
             (rc == rc::invalidDrive ? ": drive not mapped)" : ")");
    return false;
  }
  std::error_code ec;
  // The file need not exist. Dots are folded afterwards by text alone, so symbolic links are not
  // followed.
  std::filesystem::path absolute = std::filesystem::absolute(translated, ec);
  if (ec) {
    *error = "cannot resolve " + translated + ": " + ec.message();
    return false;
  }
  *linuxPath = absolute.lexically_normal().string();
  return true;
}

}  // namespace brv
