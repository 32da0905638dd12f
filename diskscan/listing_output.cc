/*
 * Collects text in a fixed buffer and writes it out in blocks. A full buffer is written only when
 * more bytes arrive, so the caller must end with flush().
 */
#include "diskscan/listing_output.h"

#include <cstring>

namespace brv {

Result ListingOutput::add(const char* text, size_t length) {
  while (length > 0) {
    if (used_ == sizeof buffer_) {
      Result rc = flush();
      if (rc != rc::ok) return rc;
    }
    size_t part = sizeof buffer_ - used_;
    if (part > length) part = length;
    std::memcpy(buffer_ + used_, text, part);
    used_ += part;
    text += part;
    length -= part;
  }
  return rc::ok;
}

Result ListingOutput::flush() {
  if (used_ == 0) return rc::ok;
  uint32_t done = 0;
  Result rc = writeFile(handle_, buffer_, static_cast<uint32_t>(used_), &done);
  if (rc == rc::ok && done != used_) rc = rc::diskFull;
  // Emptied after a failure too, so a failed block is not written again.
  used_ = 0;
  return rc;
}

}  // namespace brv
