// Writes into a run of records of a data file that are held under the
// rewrite lock (rewrite_lock.h), each only while the disk still holds what
// the writer planned from.
#pragma once

#include <cstdint>
#include <vector>

#include "fbasefix/record_image.h"
#include "platform/files.h"

namespace brv {

// Records [first, first + count) as read; records past the end of the
// file read as zeros.
struct RecordSpan {
  uint32_t first = 0;
  uint32_t count = 0;
  std::vector<uint8_t> bytes;
  const uint8_t* at(uint32_t position) const {
    return bytes.data() + size_t{position - first} * kRecordSize;
  }
};
Result readRecordSpan(Handle data, uint32_t first, uint32_t count, RecordSpan* span);

inline constexpr uint32_t kNoPosition = UINT32_MAX;

struct SpanWrite {
  uint32_t position = 0;
  const uint8_t* image = nullptr;
  uint32_t copiedFrom = kNoPosition;  // the record whose bytes `image` carries
};

enum class SpanOutcome { written, changed, failed };

// Writes `writes` (ascending positions) in runs of neighbours. Just before
// each run its records, and those its images were copied from, are read
// again: when one differs from `span` nothing more is written (`changed`).
// `span` is kept up to date with what was written.
SpanOutcome writeWhereUnchanged(Handle data, RecordSpan& span, const std::vector<SpanWrite>& writes,
                                Result* error);

}  // namespace brv
