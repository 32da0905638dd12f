/*
 * Looks at a file by its path or, in DiskView, through one open. exists() opens the file and, when
 * details are wanted, keeps them, so calling it first saves found() a lookup of its own.
 */
#include "fbasefix/file_lookup.h"

#include "platform/dirsearch.h"
#include "platform/file_info.h"
#include "platform/file_kind.h"
#include "platform/files.h"

namespace brv {

bool existsButIsNoFile(const std::string& path) {
  FileKind kind = FileKind::regular;
  // A query that fails gives false, so a path with nothing there is not taken for a non-regular
  // file.
  return queryFileKind(path, true, &kind) == rc::ok && kind != FileKind::regular;
}

bool lookUpFile(const std::string& path, FoundOnDisk* found) {
  FileInfo info;
  if (queryPathInfo(path, &info) != rc::ok || (info.attributes & attr::directory) != 0) {
    return false;
  }
  found->size = info.size;
  found->written = info.written;
  return true;
}

void DiskView::open() {
  opened_ = true;
  Handle handle = kNoFile;
  exists_ = openFile(path_, readExisting, &handle) == rc::ok;
  // looked_ stays false here, so found() still asks by path: a file that cannot be opened may yet
  // give its size and dates.
  if (!exists_) return;
  FileInfo info;
  if (wantDetails_ && queryFileInfo(handle, &info) == rc::ok) {
    looked_ = found_ = true;
    details_.size = info.size;
    details_.written = info.written;
  }
  closeFile(handle);
}

bool DiskView::exists() {
  if (!opened_) open();
  return exists_;
}

bool DiskView::found(FoundOnDisk* details) {
  if (!looked_) {
    looked_ = true;
    found_ = lookUpFile(path_, &details_);
  }
  *details = details_;
  return found_;
}

}  // namespace brv
