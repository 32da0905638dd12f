/*
 * Makes a uniquely named directory with mkdtemp; when that fails, path_ stays empty and the
 * destructor removes nothing.
 */
#include "support/scratch_dir.h"

#include <stdlib.h>

#include <filesystem>

namespace brv::testing {

ScratchDir::ScratchDir() {
  char pattern[] = "/tmp/brv_test_XXXXXX";
  if (mkdtemp(pattern) != nullptr) path_ = pattern;
}

ScratchDir::~ScratchDir() {
  std::error_code ignored;
  if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
}

}  // namespace brv::testing
