// Lists every file of one drive into "<drive>.DIR" in the current
// directory: the drive's directories come from the tree command, each
// directory's files from the directory search.
#pragma once

#include <cstdint>
#include <string>

#include "diskscan/listing_output.h"
#include "lib/line_reader.h"

namespace brv {

// A listing's path index is 16-bit: 65536 directories at the most.
inline constexpr uint32_t kMostDirectories = 65536;

// Lists drive `drive` (an upper-case letter). Returns the exit code.
int listDrive(char drive);

// Writes the listing of `drive` from the tree output `tree` (read from its
// start) into `output`. Returns 0, or the failed write's code.
class TreeLister {
 public:
  TreeLister(char drive, ListingOutput* output)
      : drive_(drive), output_(output) {}
  Result run(LineReader* tree);
  uint32_t filesFound() const { return filesFound_; }

 private:
  Result listDirectory(const char* fromRoot);
  Result listFiles(const std::string& path, bool isRoot);
  void warnAboutLine(const std::string& name, uint32_t size,
                     const std::string& path);

  char drive_;
  ListingOutput* output_;
  uint32_t pathIndex_ = 0;
  uint32_t filesFound_ = 0;
};

// The directories the listing of the tree output will hold: the root and
// one per path line; none for an empty output. Reads `tree` to its end.
uint32_t countTreeDirectories(LineReader* tree);

}  // namespace brv
