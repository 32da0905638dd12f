/*
 * Steps through an open packet file one 128-byte block at a time, showing progress as it goes. All
 * reading runs through next(), which alone moves the position, so blocks taken by the multi-block
 * calls are gone for later ones.
 */
#include "reppost/packet_reader.h"

#include <cstring>

#include "lib/console.h"
#include "lib/file_access.h"
#include "lib/screen_setting.h"
#include "reppost/text_loader.h"

namespace brv {

PacketReader::PacketReader(Handle packet, uint32_t totalBlocks)
    : packet_(packet), total_(totalBlocks), countDown_(static_cast<int32_t>(totalBlocks) - 1) {}

PacketReader::Read PacketReader::next(uint8_t* block) {
  std::memset(block, 0, kQwkBlockSize);
  if (read_ >= total_) return Read::end;
  // Read here first, so a short read's partial bytes never reach the caller, whose block stays
  // zeroed.
  uint8_t local[kQwkBlockSize] = {};
  uint32_t done = 0;
  Result result = readWithRetry(packet_, local, kQwkBlockSize, &done);
  if (result != rc::ok) {
    printMessage("Error %u reading record %lu from response file\r\n", result.code(),
                 static_cast<unsigned long>(read_));
    return Read::fatal;
  }
  if (done < kQwkBlockSize) {
    printMessage("Error: Requested 128-byte read from response file returned %u bytes\r",
                 static_cast<unsigned>(done));
    return Read::fatal;
  }
  ++read_;
  // Starts one below the total: 3 blocks show 1, then 0, then nothing.
  if (countDown_ > 0) {
    --countDown_;
    // The run log keeps the countdown, with or without a screen.
    std::string step = formatText("%lu      \r", static_cast<unsigned long>(countDown_));
    if (screenOutput()) {
      printMessage("%s", step.c_str());
    } else {
      writeRunLog(step);
    }
  }
  std::memcpy(block, local, kQwkBlockSize);
  return Read::block;
}

// Running out of blocks is no failure: asking for 5 with 2 left gives those 2, three of zeroes,
// and true.
bool PacketReader::readBlocks(uint32_t count, std::vector<uint8_t>* blocks) {
  blocks->assign(static_cast<size_t>(count) * kQwkBlockSize, 0);
  for (uint32_t k = 0; k < count; ++k) {
    if (next(blocks->data() + k * kQwkBlockSize) == Read::fatal) return false;
  }
  return true;
}

bool PacketReader::skipBlocks(uint32_t count) {
  uint8_t block[kQwkBlockSize];
  for (uint32_t k = 0; k < count; ++k) {
    if (next(block) == Read::fatal) return false;
  }
  return true;
}

}  // namespace brv
