// What the checks learn about a record's file on disk: whether it can be
// opened (option c's existence test), and its size and last-write date and
// time (options s and t).
#pragma once

#include <string>

#include "platform/clock.h"

namespace brv {

struct FoundOnDisk {
  uint32_t size = 0;
  DateTime written;
};

// True when something is at `path` that is not a regular file (a FIFO, a
// device, a directory, a link to one of these): it is never opened, since
// an open of a FIFO waits for a writer and one of a device acts on it.
bool existsButIsNoFile(const std::string& path);

// True when `path` names a file (normal, read-only or hidden; never a
// directory), with its size and last-write date and time.
bool lookUpFile(const std::string& path, FoundOnDisk* found);

// One look at the file for the checks that need it: opens it once for the
// existence test and takes size and dates from the open file, so that -cst
// translates each path once.
class DiskView {
 public:
  DiskView(const std::string& path, bool wantDetails) : path_(path), wantDetails_(wantDetails) {}

  // The existence test: the file can be opened read-only.
  bool exists();
  // Size and dates; false when there is no such file.
  bool found(FoundOnDisk* details);

 private:
  void open();

  const std::string& path_;
  bool wantDetails_;
  bool opened_ = false, exists_ = false, looked_ = false, found_ = false;
  FoundOnDisk details_;
};

}  // namespace brv
