// REPPOST's path remapping: rules "old directory = new directory" in the
// text file remapdir.<node> of the program directory let a node see the
// host's directories under other names.
#pragma once

#include <cstddef>
#include <string>

#include "platform/files.h"
#include "platform/owned_file.h"

namespace brv {

class PathRemapper {
 public:
  PathRemapper() = default;
  PathRemapper(const PathRemapper&) = delete;
  PathRemapper& operator=(const PathRemapper&) = delete;

  // Names the remap file: `programDir` joined with "remapdir.<node>". Until
  // this is called nothing is remapped. The file is opened on first use; a
  // failed open turns remapping off for the rest of the run.
  void configure(const std::string& programDir, int node);

  // Remaps `path` in place by the first rule whose old directory equals the
  // path's directory part (case ignored); the file part then comes back in
  // upper case. Returns false, leaving the path unchanged, when the result
  // would not fit in `capacity` bytes with its NUL.
  [[nodiscard]] bool remapPath(std::string& path, size_t capacity) const;
  // A directory, remapped, always without a trailing backslash.
  [[nodiscard]] bool remapDirectory(std::string& directory, size_t capacity) const;

  // Remaps the name, then opens it with the mode plus no-inherit. A name
  // that would no longer fit the host's 260-byte path is refused with 206.
  Result openRemapped(const std::string& path, uint16_t openFlag, uint16_t openMode, Handle* handle,
                      uint16_t* action = nullptr) const;
  Result openRemapped(const std::string& path, OpenKind kind, Handle* handle,
                      uint16_t* action = nullptr) const {
    return openRemapped(path, kind.flag, kind.mode, handle, action);
  }
  // 1 when the remapped `path` opens as readExisting (closed at once).
  int fileExists(const std::string& path) const;

 private:
  bool ruleFileOpen() const;
  bool findRule(const std::string& directory, std::string* newDirectory) const;

  std::string remapFile_;
  bool configured_ = false;
  // The rule file, opened on first use: remapping a path changes no rule.
  mutable bool opened_ = false;
  mutable OwnedFile ruleFile_;  // only read
};

}  // namespace brv
