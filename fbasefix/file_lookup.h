// What the checks learn about a record's file on disk, with one look at its
// directory entry, as a directory search finds it: whether it is there as
// a regular file (option c's existence test: a file that cannot be opened
// is there all the same), and its size and last-write date and time
// (options s and t). Nothing is opened: an open of a FIFO waits for a
// writer and one of a device acts on it.
#pragma once

#include <map>
#include <string>

#include "platform/clock.h"
#include "platform/directory_looks.h"

namespace brv {

struct FoundOnDisk {
  uint32_t size = 0;
  DateTime written;
};

enum class OnDisk {
  missing,      // nothing there, a link that leads nowhere, or no such directory
  regularFile,  // a regular file, or a link to one (`found` is the file's)
  noFile,       // something else: a FIFO, a device, a directory, a link to one
};

// The directories of one data file's records, each opened once for looking.
class FileLooks {
 public:
  // One look at `name` in `directory`; a link gets one more, following it.
  OnDisk look(const std::string& directory, const std::string& name, FoundOnDisk* found);
  // The file at `path`, its name being the part after the last backslash.
  OnDisk look(const std::string& path, FoundOnDisk* found);

 private:
  // Null when the directory cannot be opened.
  const LookedAtDirectory* opened(const std::string& directory);

  // Open directories by their text; a data file's records name few.
  std::map<std::string, LookedAtDirectory> directories_;
  std::map<std::string, Result> failed_;
};

}  // namespace brv
