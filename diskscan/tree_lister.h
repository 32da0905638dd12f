// Turns the tree command's output into the listing: the root directory
// first, then every directory the output names, each with its files.
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "diskscan/listing_output.h"
#include "lib/line_reader.h"
#include "platform/drive_directory.h"

namespace brv {

// A listing's path index is 16-bit: 65536 directories at the most.
inline constexpr uint32_t kMostDirectories = 65536;

// The directories the listing of a tree output will hold: the root and one
// per path line; none for an empty output. Reads `tree` to its end.
uint32_t countTreeDirectories(LineReader* tree);

class TreeLister {
 public:
  TreeLister(char drive, ListingOutput* output) : drive_(drive), output_(output) {}

  // Writes the header and the listing of the tree output `tree` (read from
  // its start). Returns 0, or the code of the failed write.
  Result run(LineReader* tree);
  uint32_t filesFound() const { return filesFound_; }

 private:
  Result listDirectory(const char* fromRoot);
  bool liesInLeftOut(const std::string& fromRoot) const;
  bool openFromRoot(const std::string& fromRoot, std::unique_ptr<DriveDirectory>* opened);
  Result listFiles(const DriveDirectory* directory, const std::string& path,
                   const std::string& fromRoot);
  bool isListable(const DriveEntry& found, const std::string& path, const std::string& fromRoot);
  void leaveOut(const std::string& path, const std::string& cleaned);
  void warnAboutLine(const std::string& name, uint32_t size, const std::string& path);

  char drive_;
  ListingOutput* output_;
  // Directories left out for their names, as their tree lines read ("\A\B"):
  // the lines below them are left out without a word.
  std::set<std::string> leftOut_;
  uint32_t pathIndex_ = 0;
  uint32_t filesFound_ = 0;  // not limited to 16 bits
};

}  // namespace brv
