// Directories and plain files, with their dates; directory dates are set
// last, after the files inside them were made.
#include <string>

#include "tools/host/brvhost/host_files.h"
#include "tools/host/brvhost/write_steps.h"

namespace brv {
namespace {

bool writeDiskFile(const DiskFile& file, DescriptionError* error) {
  std::string linuxPath, message;
  if (!resolveAt(error, file.line, file.path, &linuxPath)) return false;
  bool ok = writeContents(linuxPath, file.contents, &message) &&
            (!file.date || setMoment(linuxPath, *file.date, &message)) &&
            (!file.readOnly || makeReadOnly(linuxPath, &message));
  return ok || failAt(error, file.line, message);
}

bool dateDirectory(const Directory& dir, DescriptionError* error) {
  if (!dir.date) return true;
  std::string linuxPath, message;
  if (!resolveAt(error, dir.line, dir.path, &linuxPath)) return false;
  return setMoment(linuxPath, *dir.date, &message) || failAt(error, dir.line, message);
}

}  // namespace

// All directories are made before the first file, so a file may lie in any of them.
bool writeDiskFiles(const HostDescription& host, DescriptionError* error) {
  for (const Directory& dir : host.directories)
    if (!makeDirectoryFor(dir.line, dir.path, error)) return false;
  for (const DiskFile& file : host.files)
    if (!writeDiskFile(file, error)) return false;
  // Needs its own pass, because creating an entry in a directory changes that directory's
  // modification time.
  for (const Directory& dir : host.directories)
    if (!dateDirectory(dir, error)) return false;
  return true;
}

}  // namespace brv
