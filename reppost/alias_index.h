// The aliases of USER.DAT, read once per run: the name index holds no
// aliases, yet a From naming another user's alias names that user.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/files.h"

namespace brv {

class AliasIndex {
 public:
  // The user other than `except` whose alias is `name` (as splitName
  // normalises a name: trimmed, single blanks, upper case) in `*owner`, -1
  // for none. The first call reads the `userCount` records of `userFile`;
  // a record that cannot be read is that read's error, for this call and
  // every later one (an alias not read is no alias of nobody).
  Result ownerOf(const std::string& name, uint32_t except, Handle userFile, uint32_t userCount,
                 int64_t* owner);

 private:
  Result load(Handle userFile, uint32_t userCount);

  bool loaded_ = false;
  Result loadResult_ = rc::ok;
  std::vector<std::pair<std::string, uint32_t>> aliases_;  // normalised, owner
};

}  // namespace brv
