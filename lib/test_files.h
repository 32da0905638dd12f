// Fixtures for the library's unit tests: a temporary directory that goes
// away with the test, and small file helpers on Linux paths.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "tests/support/whole_files.h"

namespace brv::testing {

class TempDir {
 public:
  TempDir() {
    char pattern[] = "/tmp/brvlib.XXXXXX";
    path_ = mkdtemp(pattern);
  }
  ~TempDir() { std::filesystem::remove_all(path_); }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

}  // namespace brv::testing
