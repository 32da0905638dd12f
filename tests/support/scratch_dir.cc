/*
 * Creates a uniquely named directory through mkdtemp and deletes its whole tree at destruction.
 */
#include "support/scratch_dir.h"

#include <stdlib.h>

#include <filesystem>

#include "support/shared_mounts.h"

namespace brv::testing {

ScratchDir::ScratchDir() {
  std::string pattern = scratchParent() + "/brv_test_XXXXXX";
  // On failure path_ stays empty, and the destructor then removes nothing.
  if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
}

ScratchDir::~ScratchDir() {
  std::error_code ignored;
  if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
}

}  // namespace brv::testing
