// The listing file being written: lines are gathered in a buffer and written
// in large blocks, every write's result tested.
#pragma once

#include <cstddef>

#include "platform/files.h"
#include "platform/result.h"

namespace brv {

class ListingOutput {
 public:
  explicit ListingOutput(Handle handle) : handle_(handle) {}

  // Adds `length` bytes; writes the buffer out when it is full. Returns the
  // first failed write's code (112 for a short write), 0 otherwise.
  Result add(const char* text, size_t length);
  // Writes out what is buffered.
  Result flush();

 private:
  Handle handle_;
  char buffer_[64 * 1024];
  size_t used_ = 0;
};

}  // namespace brv
