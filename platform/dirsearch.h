// Directory search, as the host's find-first / find-next / find-close:
// "*" and "*.*" match every name, "?" one character, names compare without
// regard to case, entries come in byte order of their names. "." and "..",
// and anything that is not a regular file or a directory (after following a
// symbolic link), are never returned.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/result.h"

namespace brv {

// File attributes as the host gives them.
namespace attr {
inline constexpr uint16_t normal = 0x00;
inline constexpr uint16_t readOnly = 0x01;  // no owner write permission
inline constexpr uint16_t hidden = 0x02;    // name begins with "."
inline constexpr uint16_t system = 0x04;    // never set on Linux
inline constexpr uint16_t directory = 0x10;
inline constexpr uint16_t archive = 0x20;
}  // namespace attr

struct FoundFile {
  std::string name;
  bool link = false;  // a symbolic link; the other fields are its target's
  uint16_t attributes = 0;
  uint32_t size = 0;  // 4294967295 for 4 GiB and more
  DateTime written;
  DateTime accessed;
};

// One search in progress. Normal and read-only files are always returned;
// hidden, system and directory entries only when their bit is in the mask.
struct DirectorySearch {
  std::vector<FoundFile> entries;
  size_t next = 0;
};

// Starts a search for `pattern` ("L:\DIR\*.*"). On success `*found` holds
// the first entry. 18 when nothing matches, 3 when the directory is missing.
Result findFirst(const std::string& pattern, uint16_t attributeMask, DirectorySearch* search,
                 FoundFile* found);
// The next entry; 18 when there are no more.
Result findNext(DirectorySearch* search, FoundFile* found);
void findClose(DirectorySearch* search);

// The names of the subdirectories of `directory` ("L:\DIR"), hidden ones
// too, in byte order. A symbolic link is never taken for a subdirectory, so
// a walk of a tree always ends. The entry type spares a stat per file, so walking a
// drive's tree costs little more than its directories.
Result findSubdirectories(const std::string& directory, std::vector<std::string>* names);

}  // namespace brv
