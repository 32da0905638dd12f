// A fresh directory below /tmp (or the shared volume's first mount, see
// shared_mounts.h) for one test, removed with everything in it
// when the object goes.
#pragma once

#include <string>

namespace brv::testing {

class ScratchDir {
 public:
  ScratchDir();
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

}  // namespace brv::testing
