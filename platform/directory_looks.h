// Looks at entries of one directory by name, relative to a handle of the
// directory opened once: a pass over many files of few directories then
// translates each directory once and costs one call per file, as a
// directory search does. Names are matched as the path translation matches
// them (exact first, else without regard to case).
#pragma once

#include <cstdint>
#include <string>

#include "platform/clock.h"
#include "platform/file_kind.h"
#include "platform/result.h"

namespace brv {

struct EntryLook {
  FileKind kind = FileKind::other;  // `link` only when links are not followed
  uint32_t size = 0;                // 4294967295 for 4 GiB and more
  DateTime written;
};

class LookedAtDirectory {
 public:
  LookedAtDirectory() = default;
  ~LookedAtDirectory();
  LookedAtDirectory(LookedAtDirectory&& other) noexcept;
  LookedAtDirectory& operator=(LookedAtDirectory&& other) noexcept;
  LookedAtDirectory(const LookedAtDirectory&) = delete;
  LookedAtDirectory& operator=(const LookedAtDirectory&) = delete;

  // Opens the directory at `path` (translated) for looking only, never for
  // reading its files. 3 when it is missing, 5 when it is no directory.
  Result open(const std::string& path);

  // One look at entry `name` (a single component: no separator, not "."
  // or ".."): without `followLink` a symbolic link is told as `link`;
  // with it the link's target is looked at (2 when it leads nowhere). 2
  // when there is no such entry. NUL and CON are devices (`other`); the
  // other device names name nothing (2), as in the path translation.
  Result look(const std::string& name, bool followLink, EntryLook* found) const;

 private:
  int fd_ = -1;
  std::string hostPath_;
};

}  // namespace brv
