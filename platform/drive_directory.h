// A directory of a mapped drive, opened from the drive's root one component
// at a time and never through a symbolic link: a name that holds a "\" or a
// link among the components cannot lead a walk of the drive off it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/result.h"

namespace brv {

struct DriveEntry {
  std::string name;
  bool link = false;       // a symbolic link; `directory` and `size` are its target's
  bool directory = false;  // else a regular file
  uint32_t size = 0;       // 4294967295 for 4 GiB and more
};

class DriveDirectory {
 public:
  DriveDirectory() = default;
  DriveDirectory(const DriveDirectory&) = delete;
  DriveDirectory& operator=(const DriveDirectory&) = delete;
  ~DriveDirectory();

  // Opens the root of drive `letter`. 15 when it is not mapped.
  Result openRoot(char letter);
  // Opens the subdirectory `name` of `parent`: the entry of exactly that
  // name, else the first in byte order that matches without regard to
  // case; `*spelled` gets its name as the drive spells it. 3 when there is
  // none, or it is a link or no directory.
  Result openChild(const DriveDirectory& parent, const std::string& name, std::string* spelled);
  // The entries that are regular files or directories (a link's target
  // decides; one that leads nowhere is left out), "." and ".." never, in
  // byte order of their names.
  Result entries(std::vector<DriveEntry>* found) const;

 private:
  int fd_ = -1;
};

}  // namespace brv
