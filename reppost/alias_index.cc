/*
 * Looks an alias up in a list that the first call builds; later calls search that list, or repeat
 * its load error, without using the file or count passed to them.
 */
#include "reppost/alias_index.h"

#include "hostdata/user_file.h"
#include "reppost/qwk_address.h"

namespace brv {

Result AliasIndex::load(Handle userFile, uint32_t userCount) {
  for (uint32_t id = 0; id < userCount; ++id) {
    UserRecord user;
    uint32_t done = 0;
    Result result = readUser(userFile, id, &user, &done);
    if (result == rc::ok && done != UserRecord::kSize) result = rc::generalFailure;
    if (result != rc::ok) return result;
    std::string alias = normalisedName(user.alias);
    if (!alias.empty()) aliases_.emplace_back(alias, id);
  }
  return rc::ok;
}

Result AliasIndex::ownerOf(const std::string& name, uint32_t except, Handle userFile,
                           uint32_t userCount, int64_t* owner) {
  *owner = -1;
  if (!loaded_) {
    // Set before the load, so that a failed one is not tried again and cannot append its aliases
    // twice.
    loaded_ = true;
    loadResult_ = load(userFile, userCount);
  }
  if (loadResult_ != rc::ok) return loadResult_;
  for (const auto& [alias, id] : aliases_) {
    // The excepted user is passed over without ending the search; of several other owners the
    // lowest ID wins.
    if (id != except && alias == name && !name.empty()) {
      *owner = id;
      break;
    }
  }
  return rc::ok;
}

}  // namespace brv
