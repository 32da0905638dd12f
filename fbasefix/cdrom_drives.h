// Whether a CD-ROM drive holds a disc. A record on a disc that is not in
// its drive is not a missing file: its checks are skipped, and the console
// says so once per drive.
#pragma once

#include <map>

namespace brv {

class CdromDrives {
 public:
  // True when drive `letter` is mapped and its root directory holds at
  // least one entry. The first time a drive is found unavailable, prints
  // that its records are skipped.
  bool available(char letter);

 private:
  std::map<char, bool> known_;
};

}  // namespace brv
