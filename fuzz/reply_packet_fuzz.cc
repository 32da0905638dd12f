// REPPOST's reading of a reply packet's message file over arbitrary bytes:
// the BBS ID check of the first block, then the packet loop's walk (each
// header, its block count cut to what the file still holds, its text
// blocks) and the text loader. The walk ends at the file's end having read
// each block once; a text line holds at most 128 characters, a stored
// line at most 79 and its CR LF. Input: one byte (bit 0: scrambled texts),
// then the message file.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "fuzz/quiet_console.h"
#include "hostdata/qwk_block.h"
#include "hostdata/system_record.h"
#include "reppost/packet_loop.h"
#include "reppost/packet_reader.h"
#include "reppost/text_loader.h"

namespace {

using brv::fuzz::check;

void checkText(const std::vector<uint8_t>& blocks, uint32_t count, bool scramble) {
  brv::MessageText text;
  text.load(blocks.data(), count);
  char line[129];
  size_t taken = 0;
  for (int n; (n = text.nextLine(line)) > 0;) {
    check(std::strlen(line) <= 128, "a text line fits its buffer");
    taken += static_cast<size_t>(n);
  }
  check(taken == size_t{count} * brv::kQwkBlockSize, "every byte is read");
  text.load(blocks.data(), count);
  std::string file = brv::renderTextFile(&text, scramble, 0x37);
  if (scramble) return;
  size_t start = 0;
  for (size_t end; (end = file.find("\r\n", start)) != std::string::npos; start = end + 2)
    check(end - start <= brv::kStoredLineMax, "a stored line is cut to 79");
  check(start == file.size(), "every stored line ends in CR LF");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  brv::fuzz::quietConsole();
  bool scramble = (data[0] & 1) != 0;
  std::string path = brv::fuzz::writeScratchFile("MYBBS.MSG", data + 1, size - 1);
  brv::Handle packet = brv::kNoFile;
  if (brv::openFile(path, brv::readExisting, &packet) != brv::rc::ok) abort();
  uint32_t total = static_cast<uint32_t>((size - 1) / brv::kQwkBlockSize);
  brv::PacketReader reader(packet, total);
  uint8_t block[brv::kQwkBlockSize];
  brv::SystemRecord system;
  system.serialNumber = static_cast<uint32_t>(size * 2654435761u);
  if (reader.next(block) == brv::PacketReader::Read::block) {
    brv::packetIdMatches(block, system);
    system.qwkBbsId = "MYBBS";
    brv::packetIdMatches(block, system);
    uint32_t headers = 0;
    while (reader.next(block) == brv::PacketReader::Read::block) {
      ++headers;
      brv::QwkBlock header;
      decode(block, &header);
      uint32_t blocks =
          static_cast<uint32_t>(std::min<int64_t>(brv::textBlockCount(header), reader.remaining()));
      std::vector<uint8_t> text;
      check(reader.readBlocks(blocks, &text), "the blocks are there");
      check(text.size() == size_t{blocks} * brv::kQwkBlockSize, "one text block per block counted");
      checkText(text, blocks, scramble);
    }
    check(headers < total || total == 0, "each block is read once");
  }
  check(reader.remaining() == 0, "the walk ends at the file's end");
  (void)brv::closeFile(packet);  // the file was only read
  return 0;
}
