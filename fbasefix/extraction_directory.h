// Option z unpacks an upload's file_id.diz in a directory of its own: new
// for each archive, owner-only, the current directory while the extract
// command runs, and removed whole afterwards without following a link in
// it. Nothing the archive holds lands beside the program's own files.
#pragma once

#include <string>

#include "platform/process.h"
#include "platform/result.h"

namespace brv {

class ExtractionDirectory {
 public:
  ExtractionDirectory() = default;
  ~ExtractionDirectory();
  ExtractionDirectory(const ExtractionDirectory&) = delete;
  ExtractionDirectory& operator=(const ExtractionDirectory&) = delete;

  // Makes the directory inside the current directory.
  Result make();
  // Its Linux path.
  const std::string& path() const { return path_; }

  // Runs `command` with this directory as the current directory, each file
  // it writes bounded by `limits`; `*exitCode` receives its exit code (-1
  // when it did not run). Fails only when the former current directory
  // cannot be entered again: the run must stop.
  Result run(const std::string& command, const ChildLimits& limits, int* exitCode);

  // True when `bytes` more can be written here (a probe file, removed
  // again): tells a write that a bound stopped from one the disk refused.
  bool hasRoomFor(uint64_t bytes) const;

 private:
  std::string path_;
};

}  // namespace brv
