// The message file of a reply packet: 128-byte QWK blocks, read one by one
// with a count-down on the console.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/files.h"

namespace brv {

class PacketReader {
 public:
  enum class Read { block, end, fatal };

  PacketReader(Handle packet, uint32_t totalBlocks);

  // Reads the next block into `block` (128 bytes). At the end of the file
  // the block is zero-filled and `end` returned; a read error or a short
  // read prints its message and answers `fatal`.
  Read next(uint8_t* block);

  // Reads `count` text blocks into `blocks`; false on a fatal read.
  [[nodiscard]] bool readBlocks(uint32_t count, std::vector<uint8_t>* blocks);
  // Reads and drops `count` blocks; false on a fatal read.
  [[nodiscard]] bool skipBlocks(uint32_t count);

  uint32_t total() const { return total_; }
  uint32_t remaining() const { return total_ - read_; }

 private:
  Handle packet_;
  uint32_t total_;
  uint32_t read_ = 0;
  int32_t countDown_;
};

}  // namespace brv
