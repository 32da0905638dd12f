// A temporary directory tree for the unit tests: made fresh per test,
// removed afterwards, with the current directory and drive variables put
// back as they were.
#pragma once

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "support/scratch_dir.h"

namespace brv::testing {

class TestTree {
 public:
  TestTree() {
    char here[4096];
    saved_ = getcwd(here, sizeof here) ? here : "/";
  }
  ~TestTree() {
    if (chdir(saved_.c_str()) != 0) perror("chdir");
    for (char letter = 'A'; letter <= 'Z'; ++letter)
      unsetenv(("BRV_DRIVE_" + std::string(1, letter)).c_str());
  }
  const std::string& root() const { return scratch_.path(); }
  std::string path(const std::string& relative) const { return scratch_.file(relative); }
  // Makes `relative` (and its directories) as a file holding `text`.
  void file(const std::string& relative, const std::string& text = "") const {
    std::filesystem::create_directories(std::filesystem::path(path(relative)).parent_path());
    FILE* out = fopen(path(relative).c_str(), "wb");
    if (out == nullptr) return;
    fwrite(text.data(), 1, text.size(), out);
    fclose(out);
  }
  void directory(const std::string& relative) const {
    std::filesystem::create_directories(path(relative));
  }
  // Maps drive `letter` to `relative` below the tree.
  void mapDrive(char letter, const std::string& relative) const {
    directory(relative);
    setenv(("BRV_DRIVE_" + std::string(1, letter)).c_str(), path(relative).c_str(), 1);
  }
  bool exists(const std::string& relative) const {
    struct stat status;
    return lstat(path(relative).c_str(), &status) == 0;
  }
  void enter(const std::string& relative) const {
    if (chdir(path(relative).c_str()) != 0) perror("chdir");
  }

 private:
  ScratchDir scratch_;
  std::string saved_;
};

}  // namespace brv::testing
