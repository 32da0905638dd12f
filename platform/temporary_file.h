// A private scratch file for output the stand-ins read back (an archive's
// member list), removed when the object goes.
#pragma once

#include <string>

#include "platform/files.h"
#include "platform/result.h"

namespace brv {

class TemporaryFile {
 public:
  TemporaryFile() = default;
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  ~TemporaryFile();

  // Creates a new empty file in $TMPDIR (else /tmp), open for reading and
  // writing, readable by its owner only.
  [[nodiscard]] Result create();
  Handle handle() const { return handle_; }
  // Reads the whole file from its start.
  [[nodiscard]] Result readAll(std::string* text);

 private:
  Handle handle_ = kNoFile;
  std::string path_;
};

}  // namespace brv
