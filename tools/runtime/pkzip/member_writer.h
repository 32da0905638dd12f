// Writing one member into the current directory, and nowhere else: only
// ever a regular file, written under a temporary name and renamed into
// place, never through a link and never over or instead of anything that is
// not a regular file. Another spelling of the same name that is a regular
// file gives way, so that one file of the name remains, spelt as stored.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "tools/runtime/archive/zip_file.h"

namespace brv {

enum class WriteOutcome { written, kept, refused, damaged, failed };

// The names of the current directory by their case-folded form, listed
// once for a whole run (a listing per member would make extracting many
// members quadratic) and kept up to date by writeMember.
class DirectorySpellings {
 public:
  DirectorySpellings();
  const std::vector<std::string>& of(const std::string& name) const;
  void replaceAll(const std::string& name);  // `name` is the one spelling now

 private:
  std::unordered_map<std::string, std::vector<std::string>> byFolded_;
};

// `name` is the member's name part. Without `overwrite` an existing file of
// the name is kept. `*message` says why when the member was not written.
WriteOutcome writeMember(ZipFile& zip, const ZipEntry& entry, const std::string& name,
                         bool overwrite, DirectorySpellings* spellings, std::string* message);

}  // namespace brv
