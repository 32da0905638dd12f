// Rewrites one fixed-size record in place, so that a record the disk takes
// only in part never stays half old, half new.
#pragma once

#include <cstdint>

#include "platform/files.h"

namespace brv {

struct RewriteOptions {
  // Wait out sharing and lock conflicts (5, 33) on the read of the old
  // bytes, as readWithRetry does; else one read.
  bool waitReads = false;
  // The same for the write and its give-back, as writeAtWithRetry does.
  bool waitWrites = false;
};

// Writes `length` bytes of `record` at `offset`. A write the disk takes
// only in part is given back: the bytes that lay inside the file get their
// old bytes again, and a file the write extended is cut back to its old
// size. Returns the write's result (112 for a short write), also when the
// give-back fails. When the old bytes cannot be read nothing is written and
// the read's result is returned. The file position is not moved.
Result rewriteRecord(Handle handle, uint32_t offset, const uint8_t* record, uint32_t length,
                     RewriteOptions options = {});

// What a record's place held before a write: the file's size then, and the
// first `kept` bytes of the place (those that lay inside that size).
struct PlaceBefore {
  uint32_t offset;
  uint32_t fileSize;
  const uint8_t* bytes;
  uint32_t kept;
};

// Takes back the first `done` bytes a write put at `before.offset`: those
// inside the old size get their old bytes, and the file is cut back to the
// old size when the write went past it. Returns the first failure.
Result giveBack(Handle handle, const PlaceBefore& before, uint32_t done,
                RewriteOptions options = {});

}  // namespace brv
