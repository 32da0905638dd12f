/*
 * Loads the normalised aliases with their record numbers on the first lookup, then answers from
 * memory by a linear search.
 */
#include "reppost/alias_index.h"

#include "hostdata/user_file.h"
#include "reppost/qwk_address.h"

namespace brv {

void AliasIndex::load(Handle userFile, uint32_t userCount) {
  loaded_ = true;
  for (uint32_t id = 0; id < userCount; ++id) {
    UserRecord user;
    uint32_t done = 0;
    // A record that fails or comes back short is skipped, so its alias is simply never found.
    if (readUser(userFile, id, &user, &done) != rc::ok || done != UserRecord::kSize) continue;
    std::string alias = normalisedName(user.alias);
    if (!alias.empty()) aliases_.emplace_back(alias, id);
  }
}

int64_t AliasIndex::ownerOf(const std::string& name, uint32_t except, Handle userFile,
                            uint32_t userCount) {
  if (!loaded_) load(userFile, userCount);
  if (name.empty()) return -1;
  // Entries stand in record order, so the lowest matching ID wins.
  for (const auto& [alias, owner] : aliases_) {
    if (owner != except && alias == name) return owner;
  }
  return -1;
}

}  // namespace brv
