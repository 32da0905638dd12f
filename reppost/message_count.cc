/*
 * Counts the messages in a packet before any is stored and stops the run when there are more than
 * the limit allows. The limit comes from the environment, or from a default when unset. The count
 * hops from header to header by each message's block count, without reading the texts.
 */
#include "reppost/message_count.h"

#include <algorithm>

#include "hostdata/qwk_block.h"
#include "lib/console.h"
#include "lib/decimal.h"
#include "lib/file_access.h"
#include "platform/drives.h"
#include "reppost/kept_packet.h"
#include "reppost/text_loader.h"

namespace brv {

namespace {

// Nine digits reach 999999999 at most, which fits the 32-bit limit.
constexpr size_t kMaxDigits = 9;  // far above any packet a caller sends

struct Setting {
  uint32_t limit = kDefaultMaxMessages;
  bool invalid = false;
};

const Setting& setting() {
  // A function-local static, so the environment is read once and both users of the setting see the
  // same value.
  static const Setting read = [] {
    Setting s;
    std::string text = environmentValue("BRV_REPPOST_MAX_MESSAGES");
    if (text.empty()) return s;
    bool digits = text.size() <= kMaxDigits && std::all_of(text.begin(), text.end(), [](char c) {
                    return c >= '0' && c <= '9';
                  });
    if (!digits) {
      s.invalid = true;
      return s;
    }
    s.limit = static_cast<uint32_t>(leadingDecimal(text.c_str()));
    return s;
  }();
  return read;
}

}  // namespace

bool maxMessagesSettingUsable() {
  if (!setting().invalid) return true;
  printText("\a Error - BRV_REPPOST_MAX_MESSAGES is not a number of messages (0: no limit)\r\n");
  return false;
}

Result countPacketMessages(Handle packet, uint32_t* count) {
  *count = 0;
  // The division drops an incomplete block at the end of the file.
  uint32_t total = openFileSize(packet) / kQwkBlockSize;
  // Block 0 is the packet header; a block count that claims more than the
  // file holds is cut to what is there, as the packet loop cuts it.
  for (uint32_t at = 1; at < total;) {
    uint8_t block[kQwkBlockSize] = {};
    uint32_t done = 0;
    Result result = readAtWithRetry(packet, at * kQwkBlockSize, block, kQwkBlockSize, &done);
    // The file size says this block is there in full, so a short read is an error.
    if (result == rc::ok && done != kQwkBlockSize) result = rc::generalFailure;
    if (result != rc::ok) {
      printMessage("Error %u reading record %lu from response file\r\n", result.code(),
                   static_cast<unsigned long>(at));
      return result;
    }
    QwkBlock header;
    decode(block, &header);
    ++*count;
    ++at;
    // `at` is already past the header and at most `total`, so the subtraction cannot wrap. With 10
    // blocks, a header at 1 claiming 20 text blocks is cut to 8, and the loop ends at 10.
    at += static_cast<uint32_t>(std::min<int64_t>(textBlockCount(header), total - at));
  }
  return rc::ok;
}

int checkMessageCount(const RunSetup& setup, OpenFiles* files, const RunCounts& counts) {
  uint32_t limit = setting().limit;
  // With no limit the packet is not read here at all.
  if (limit == 0) return kGoOn;
  uint32_t count = 0;
  if (countPacketMessages(files->packet.get(), &count) != rc::ok) {
    return keepUnfinished(setup, files, counts);
  }
  // A packet that holds exactly the limit still passes.
  if (count <= limit) return kGoOn;
  printMessage("Packet holds %u messages, more than %u - kept, nothing stored\r\n",
               static_cast<unsigned>(count), static_cast<unsigned>(limit));
  return keepUnfinished(setup, files, counts);
}

}  // namespace brv
