#include "tools/runtime/archive/scratch_directory.h"

#include "platform/linux_entries.h"
#include "platform/private_directory.h"

namespace brv {

ScratchDirectory::~ScratchDirectory() {
  // a scratch folder left behind costs only space
  if (!path_.empty()) (void)removeTree(path_);
}

bool ScratchDirectory::make() {
  return makeUniquePrivateDirectory(scratchDirectoryRoot(), "brv-unpack-", &path_) == rc::ok;
}

}  // namespace brv
