// Builds the message file of a QWK reply packet for the tests: a header
// block with the BBS ID, then per message a header block and its text.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace brv::testing {

struct QwkMessage {
  char status = ' ';
  std::string to = "ALL";
  std::string from = "JOHN Q PUBLIC";
  std::string subject = "Subject";
  std::string date = "12-20-26";
  std::string time = "10:15";
  uint16_t conference = 0;
  std::vector<std::string> lines = {"Hello"};
  // The number-of-blocks field as written; empty: the true count.
  std::string blockCount;
};

// The text blocks of `lines`: each line ended by 0xE3, padded with blanks.
std::string textBlocks(const std::vector<std::string>& lines);

std::string qwkMessageFile(const std::string& bbsId, const std::vector<QwkMessage>& messages);

}  // namespace brv::testing
