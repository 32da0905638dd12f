// A QWK message file as qwkpack builds and lists it: block 0 holds the
// packet header text (the BBS ID, blank-padded), then each message is its
// QwkBlock header and its text blocks. Text lines each end with 0xE3; the
// last text block is padded. The header's block count is the decimal
// number of blocks of the message, header included, left-justified.
#pragma once

#include <string>
#include <vector>

#include "hostdata/qwk_block.h"

namespace brv {

inline constexpr char kQwkLineEnd = static_cast<char>(0xE3);

struct QwkMessage {
  QwkBlock header;
  bool blockCountGiven = false;  // else computed from the text
  std::vector<std::string> lines;
  char pad = ' ';  // fills the last text block
};

struct QwkPacket {
  std::string headerText;  // block 0
  std::vector<QwkMessage> messages;
};

// The text blocks of `lines` (none for no lines).
std::string qwkTextBlocks(const std::vector<std::string>& lines, char pad);

// Header block and text blocks of one message.
std::string qwkMessageBlocks(const QwkMessage& message);

// The whole message file.
std::string qwkMessageFile(const QwkPacket& packet);

// Reads a message file back: block 0, then each header and as many text
// blocks as its block count says (at least the header; a count past the
// end takes what is there). A file that is not a whole number of blocks
// is refused with a message.
[[nodiscard]] bool readQwkMessageFile(const std::string& bytes, QwkPacket* packet,
                                      std::string* error);

// Text lines of text blocks: split at 0xE3; what follows the last 0xE3
// (the padding) is dropped when it is only blanks and NULs.
std::vector<std::string> qwkTextLines(const std::string& blocks);

}  // namespace brv
