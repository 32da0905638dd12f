// The record loop's reads of a data file: in order, a block of records at a
// time. A record read ahead may have been rewritten by the host before the
// loop writes it back, so a write-back first asks whether the record on
// disk still holds the bytes that were checked.
#pragma once

#include <cstdint>
#include <vector>

#include "hostdata/file_record.h"
#include "platform/files.h"

namespace brv {

class RecordSource {
 public:
  // `readAhead` records per read (1: one read per record, nothing ahead).
  RecordSource(Handle data, uint32_t count, uint32_t readAhead);

  // Reads record j (j counts up from 0). `*done` is the number of its 180
  // bytes that could be read.
  Result read(uint32_t j, FileRecord* record, uint32_t* done);

  // True when record j on disk still holds the bytes read() gave.
  bool unchangedOnDisk(uint32_t j);

 private:
  Handle data_;
  uint32_t count_;
  uint32_t readAhead_;
  uint32_t first_ = 0;         // record index of block_[0]
  uint32_t blockRecords_ = 0;  // records asked for by the last read
  std::vector<uint8_t> block_;
};

}  // namespace brv
