/*
 * Imports an already opened message file block by block. The first block is the packet header,
 * checked against the system's ID; after it each message is a header block followed by its text
 * blocks. Loop passes a header to the import rules, then has the writer read the text or skips it
 * itself. Loop and writer share one reader, so the whole text must be consumed before the next
 * header is read.
 */
#include "reppost/packet_loop.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "hostdata/qwk_block.h"
#include "lib/console.h"
#include "lib/file_access.h"
#include "lib/text.h"
#include "lib/text_case.h"
#include "reppost/conference_map_file.h"
#include "reppost/end_of_run.h"
#include "reppost/import_rules.h"
#include "reppost/message_writer.h"
#include "reppost/packet_reader.h"
#include "reppost/pointer_keeper.h"
#include "reppost/text_loader.h"

namespace brv {

namespace {

// The writer is given the addresses of reader and pointers, so both are declared, and thus built,
// before it.
struct Loop {
  const RunSetup& setup;
  OpenFiles* files;
  RunCounts* counts;
  ConferenceMap* map;
  PacketReader reader;
  PointerKeeper pointers;
  MessageWriter writer;
  ImportRules rules;
  uint16_t written = 0;

  Loop(const RunSetup& s, OpenFiles* f, RunCounts* c, ConferenceMap* m, uint32_t total)
      : setup(s),
        files(f),
        counts(c),
        map(m),
        reader(f->packet.get(), total),
        pointers(s, f->caller, c),
        writer(s, &f->caller, c, &reader, &pointers),
        rules(s, *f, c, m) {}

  int message(const uint8_t* block);
  int runToEnd();
  int stopped(int code);
};

// A block count that claims more than the file holds is cut to what is
// there, so that a damaged header cannot make a text of blanks.
int Loop::message(const uint8_t* block) {
  QwkBlock header;
  decode(block, &header);
  MessageRecord record;
  bool accepted = rules.apply(header, &record);
  // With 8 text blocks claimed and 1 remaining, blocks becomes 1.
  uint32_t blocks =
      static_cast<uint32_t>(std::min<int64_t>(textBlockCount(header), reader.remaining()));
  // A refused message's text is still passed over, or its first block would be read as the next
  // header.
  if (!accepted) return reader.skipBlocks(blocks) ? kGoOn : 1;
  bool stored = false;
  int code = writer.saveMessage(&record, blocks, &stored);
  // The code cannot tell this: a duplicate or a refused group also comes back as kGoOn.
  if (stored) ++written;
  return code;
}

// The pointers stored before a fatal stop stay in the packet directory for
// the next run; their file's close is checked all the same.
int Loop::stopped(int code) {
  pointers.closePointerFile();
  return code;
}

int Loop::runToEnd() {
  uint8_t block[kQwkBlockSize];
  for (;;) {
    PacketReader::Read read = reader.next(block);
    if (read == PacketReader::Read::fatal) return stopped(1);
    if (read == PacketReader::Read::end) break;
    int code = message(block);
    if (code != kGoOn) return stopped(code);
  }
  // Reached only at the end of the packet; a stopped run prints no summary and does no end-of-run
  // update.
  printSummary(*counts, written);
  endOfRunUpdate(setup, files, counts, &pointers);
  return kGoOn;
}

}  // namespace

bool packetIdMatches(const uint8_t* header, const SystemRecord& system) {
  // The buffer is zeroed and longer than a block, so the copied text always ends in a null.
  char text[130] = {};
  std::memcpy(text, header, kQwkBlockSize);
  removeBlanks(text);
  std::string found = lowerText(text);
  std::string serialId = serialBbsId(system.serialNumber);
  std::string expected = system.qwkBbsId.empty() ? serialId : lowerText(system.qwkBbsId);
  // The serial-derived ID is accepted even when the system has a QWK BBS ID of its own.
  return found == expected || found == serialId;
}

int processPacket(const RunSetup& setup, OpenFiles* files, RunCounts* counts) {
  uint32_t total = openFileSize(files->packet.get()) / kQwkBlockSize;
  auto map = std::make_unique<ConferenceMap>();
  if (loadConferenceMap(setup, map.get()) != kGoOn) return 1;
  Loop loop(setup, files, counts, map.get(), total);
  // The total counts blocks, packet header included, not messages: 1280 bytes show as 10.
  printMessage("Packets: %lu     \r\n", static_cast<unsigned long>(total));
  uint8_t block[kQwkBlockSize];
  if (loop.reader.next(block) == PacketReader::Read::fatal) return 1;
  // Any override text lets a packet with a foreign ID through.
  if (!packetIdMatches(block, setup.system) && setup.override.text.empty()) {
    printMessage("Error - BBS ID Mismatch\r\n");
    return 1;
  }
  return loop.runToEnd();
}

}  // namespace brv
