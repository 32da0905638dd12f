// Deleting and renaming files, making and removing directories.
#include "platform/file_names.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/device_files.h"
#include "platform/device_names.h"
#include "platform/listing_cache.h"
#include "platform/paths.h"

namespace brv {
namespace {

std::string lastGivenName(const std::string& path) {
  size_t cut = path.find_last_of("\\/:");
  return cut == std::string::npos ? path : path.substr(cut + 1);
}

std::string withName(const std::string& hostPath, const std::string& name) {
  size_t slash = hostPath.find_last_of('/');
  return slash == std::string::npos ? name : hostPath.substr(0, slash + 1) + name;
}

// Renames without replacing an existing file, as the host did.
int renameNoReplace(const std::string& from, const std::string& to) {
  int done = renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE);
  if (done == 0 || errno != EINVAL) return done;
  // A file system without the flag: test, then rename.
  struct stat status;
  if (lstat(to.c_str(), &status) == 0) {
    errno = EEXIST;
    return -1;
  }
  return rename(from.c_str(), to.c_str());
}

}  // namespace

Result deleteFile(const std::string& path) {
  std::string hostPath;
  Result result = translatePath(path, &hostPath);
  if (result != rc::ok) return result;
  if (isDevicePath(path, hostPath)) return rc::accessDenied;
  if (unlink(hostPath.c_str()) != 0) return resultForPath(errno, hostPath);
  forgetDirectoryOf(hostPath);
  return rc::ok;
}

Result renameFile(const std::string& from, const std::string& to) {
  std::string fromHost, toHost;
  Result result = translatePath(from, &fromHost);
  if (result == rc::ok) result = translatePath(to, &toHost);
  if (result != rc::ok) return result;
  if (isDevicePath(from, fromHost) || isDevicePath(to, toHost)) return rc::accessDenied;
  if (isDeviceName(to)) return rc::fileNotFound;  // as an open of it: no file of that name
  int done;
  if (fromHost == toHost) {
    // The new name differs only in case: give the file that spelling.
    std::string respelt = withName(toHost, lastGivenName(to));
    done = respelt == fromHost ? 0 : rename(fromHost.c_str(), respelt.c_str());
  } else {
    done = renameNoReplace(fromHost, toHost);
  }
  if (done != 0) {
    // A missing name: the file itself, or the directory it is to go to.
    int err = errno;
    struct stat status;
    bool fromExists = lstat(fromHost.c_str(), &status) == 0;
    return resultForPath(err, fromExists ? toHost : fromHost);
  }
  forgetDirectoryOf(fromHost);
  forgetDirectoryOf(toHost);
  return rc::ok;
}

Result makeDirectory(const std::string& path) {
  std::string hostPath;
  Result result = translatePath(path, &hostPath);
  if (result != rc::ok) return result;
  if (mkdir(hostPath.c_str(), 0777) != 0) return resultFromErrno(errno, /*onLastComponent=*/false);
  forgetDirectoryOf(hostPath);
  return rc::ok;
}

Result removeDirectory(const std::string& path) {
  std::string hostPath;
  Result result = translatePath(path, &hostPath);
  if (result != rc::ok) return result;
  if (rmdir(hostPath.c_str()) != 0) return resultFromErrno(errno, /*onLastComponent=*/false);
  forgetDirectoryOf(hostPath);
  return rc::ok;
}

}  // namespace brv
