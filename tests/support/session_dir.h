// Unit test fixture: a scratch session directory that the test works in
// (the editor opens its files by bare name), entered for the life of the
// object.
#pragma once

#include <filesystem>
#include <string>

#include "support/scratch_dir.h"
#include "support/whole_files.h"

namespace brv::testing {

class SessionDir {
 public:
  SessionDir() : previous_(std::filesystem::current_path()) {
    std::filesystem::current_path(scratch_.path());
  }
  ~SessionDir() { std::filesystem::current_path(previous_); }
  SessionDir(const SessionDir&) = delete;
  SessionDir& operator=(const SessionDir&) = delete;

  std::string file(const std::string& name) const { return scratch_.file(name); }
  void write(const std::string& name, const std::string& bytes) const {
    writeWholeFile(file(name), bytes);
  }
  std::string read(const std::string& name) const { return readWholeFile(file(name)); }

 private:
  ScratchDir scratch_;
  std::filesystem::path previous_;
};

}  // namespace brv::testing
