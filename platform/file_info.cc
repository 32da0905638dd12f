// Dates, sizes and attributes of files. The host's creation date reads as
// the last-write date; setting it is ignored.
#include "platform/file_info.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>

#include "platform/clock.h"
#include "platform/dirsearch.h"
#include "platform/file_status.h"
#include "platform/paths.h"

namespace brv {
namespace {

// Shared by the handle query and the path query. `name` decides nothing but the hidden attribute;
// an empty one leaves the file not hidden.
FileInfo infoOf(const struct stat& status, std::string_view name) {
  FileInfo info;
  info.written = localDateTime(status.st_mtim);
  info.accessed = localDateTime(status.st_atim);
  info.created = info.written;
  info.size = clampedSize(status.st_size);
  info.attributes = attributesOf(status, name);
  return info;
}

// The result points into `hostPath`, so that string must outlive it. "/a/b" gives "b"; a path that
// ends in a slash gives an empty name.
std::string_view nameOf(const std::string& hostPath) {
  size_t slash = hostPath.find_last_of('/');
  return slash == std::string::npos ? std::string_view(hostPath)
                                    : std::string_view(hostPath).substr(slash + 1);
}

// Hands back `hostPath` too, as the callers need it for the name or for chmod. stat follows a
// link, so the answer is about its target.
Result statPath(const std::string& path, std::string* hostPath, struct stat* status) {
  Result result = translatePath(path, hostPath);
  if (result != rc::ok) return result;
  if (stat(hostPath->c_str(), status) != 0) return resultForPath(errno, *hostPath);
  return rc::ok;
}

// A date of all zeros leaves that time as it is, as on the host.
timespec systemTime(const DateTime& when) {
  // The year alone is tested; UTIME_OMIT makes futimens skip this one time.
  if (when.year == 0) return {0, UTIME_OMIT};
  struct tm local {};
  // struct tm counts years from 1900 and months from 0: July 2023 becomes 123 and 6.
  local.tm_year = when.year - 1900;
  local.tm_mon = when.month - 1;
  local.tm_mday = when.day;
  local.tm_hour = when.hour;
  local.tm_min = when.minute;
  local.tm_sec = when.second;
  local.tm_isdst = -1;  // whatever the zone says for that date
  // One hundredth is 10,000,000 ns, so 25 hundredths give 250,000,000.
  return {mktime(&local), static_cast<long>(when.hundredths) * 10'000'000};
}

}  // namespace

Result queryFileInfo(Handle handle, FileInfo* info) {
  struct stat status;
  if (fstat(handle, &status) != 0) return resultFromErrno(errno);
  *info = infoOf(status, {});
  return rc::ok;
}

Result queryPathInfo(const std::string& path, FileInfo* info) {
  std::string hostPath;
  struct stat status;
  Result result = statPath(path, &hostPath, &status);
  if (result == rc::ok) *info = infoOf(status, nameOf(hostPath));
  return result;
}

Result setFileTimes(Handle handle, const DateTime& written, const DateTime& accessed) {
  // futimens takes the access time first, the reverse of this function's parameters.
  timespec times[2] = {systemTime(accessed), systemTime(written)};
  if (futimens(handle, times) != 0) return resultFromErrno(errno);
  return rc::ok;
}

Result queryFileMode(const std::string& path, uint16_t* attributes) {
  std::string hostPath;
  struct stat status;
  Result result = statPath(path, &hostPath, &status);
  if (result == rc::ok) *attributes = attributesOf(status, nameOf(hostPath));
  return result;
}

Result setFileMode(const std::string& path, uint16_t attributes) {
  std::string hostPath;
  struct stat status;
  Result result = statPath(path, &hostPath, &status);
  if (result != rc::ok) return result;
  // The file type is masked off and the other permissions stay: 0644 made read-only becomes 0444,
  // and clearing read-only gives 0644 again.
  mode_t mode = status.st_mode & 07777;
  mode = (attributes & attr::readOnly) ? (mode & ~S_IWUSR) : (mode | S_IWUSR);
  // An unchanged mode skips chmod, which would fail for a caller who does not own the file.
  if (mode != (status.st_mode & 07777) && chmod(hostPath.c_str(), mode) != 0)
    return resultFromErrno(errno);
  return rc::ok;
}

}  // namespace brv
