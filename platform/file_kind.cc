/*
 * Tells what a path names from its stat mode, without opening it. queryFileKind translates the
 * path and calls stat or lstat, and fileKindOfMode sorts the mode. isPlainRegularFile asks without
 * following links and takes a failed query as "no".
 */
#include "platform/file_kind.h"

#include <sys/stat.h>

#include <cerrno>

#include "platform/paths.h"

namespace brv {
FileKind fileKindOfMode(unsigned mode) {
  if (S_ISREG(mode)) return FileKind::regular;
  if (S_ISDIR(mode)) return FileKind::directory;
  // stat goes on to a link's target, so this kind needs a mode from lstat.
  if (S_ISLNK(mode)) return FileKind::link;
  return FileKind::other;
}

Result queryFileKind(const std::string& path, bool followLink, FileKind* kind) {
  std::string hostPath;
  if (Result result = translatePath(path, &hostPath); result != rc::ok) return result;
  struct stat status;
  int failed = followLink ? stat(hostPath.c_str(), &status) : lstat(hostPath.c_str(), &status);
  if (failed != 0) return resultForPath(errno, hostPath);
  *kind = fileKindOfMode(status.st_mode);
  return rc::ok;
}

bool isPlainRegularFile(const std::string& path) {
  FileKind kind = FileKind::other;
  return queryFileKind(path, false, &kind) == rc::ok && kind == FileKind::regular;
}

}  // namespace brv
