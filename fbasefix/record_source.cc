/*
 * Serves records from a block in memory and reads the file only when the index lies outside it.
 * unchangedOnDisk compares against that same block, so it must be asked before a read loads
 * another.
 */
#include "fbasefix/record_source.h"

#include <algorithm>
#include <cstring>

#include "lib/file_access.h"

namespace brv {

RecordSource::RecordSource(Handle data, uint32_t count, uint32_t readAhead)
    : data_(data), count_(count), readAhead_(std::max<uint32_t>(readAhead, 1)) {}

Result RecordSource::read(uint32_t j, FileRecord* record, uint32_t* done) {
  const uint32_t size = FileRecord::kSize;
  if (j < first_ || j >= first_ + blockRecords_) {
    // The last block is cut to what is left: with count 10 and readAhead 4, record 8 loads 2
    // records.
    uint32_t records = std::min(readAhead_, count_ - j);
    block_.assign(size_t{records} * size, 0);
    first_ = j;
    blockRecords_ = records;
    uint32_t got = 0;
    Result result = seekFile(data_, static_cast<int32_t>(j * size), 0);
    if (result == rc::ok) result = readWithRetry(data_, block_.data(), records * size, &got);
    if (result != rc::ok) {
      // Empties the block's range, so asking for the record again goes back to the file instead of
      // serving the zeros.
      blockRecords_ = 0;
      *done = 0;
      return result;
    }
    // After a short read of 400 bytes the block's records give 180, 180, 40, then 0.
    block_.resize(got);
  }
  size_t offset = size_t{j - first_} * size;
  *done = offset < block_.size()
              ? static_cast<uint32_t>(std::min<size_t>(size, block_.size() - offset))
              : 0;
  if (*done == size) decode(&block_[offset], record);
  return rc::ok;
}

bool RecordSource::unchangedOnDisk(uint32_t j) {
  if (readAhead_ == 1) return true;  // read just now, as the host's loop did
  uint8_t onDisk[FileRecord::kSize];
  uint32_t got = 0;
  // A record that cannot be read again counts as changed: the caller reads
  // it afresh and reports what fails.
  if (seekFile(data_, static_cast<int32_t>(j * FileRecord::kSize), 0) != rc::ok ||
      readWithRetry(data_, onDisk, sizeof onDisk, &got) != rc::ok || got != sizeof onDisk) {
    return false;
  }
  return std::memcmp(onDisk, &block_[size_t{j - first_} * FileRecord::kSize], sizeof onDisk) == 0;
}

}  // namespace brv
