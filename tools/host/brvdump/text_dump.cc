/*
 * Shows a message text file as a single record of lines, unscrambling it first when it starts with
 * the scramble mark. dumpMessageText takes the key from the serial number if there is one, else
 * from guessTextKey, which works it out from the CR LF expected at the end.
 */
#include "tools/host/brvdump/text_dump.h"

#include <string>

#include "hostdata/message_text.h"

namespace brv::dump {
namespace {

// The mask of scrambled byte `index` (counted after the 0xFF mark).
uint8_t maskAt(uint8_t key, size_t index) {
  return index % 2 == 0 ? key : static_cast<uint8_t>(~key);
}

std::vector<std::string> splitLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find("\r\n", start);
    if (end == std::string::npos) {
      lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, end - start));
    // Skips both CR and LF. A text that ends in CR LF therefore gives no empty last line.
    start = end + 2;
  }
  return lines;
}

}  // namespace

std::optional<uint8_t> guessTextKey(const std::vector<uint8_t>& bytes) {
  if (bytes.size() < 3 || bytes[0] != kScrambledTextMark) return std::nullopt;
  // For a file of 10 bytes this is 7: the CR is byte 8, or byte 7 after the mark. An odd index was
  // masked with the complement, so the key is inverted back below.
  size_t cr = bytes.size() - 3;  // index after the mark
  uint8_t key = static_cast<uint8_t>(bytes[cr + 1] ^ '\r');
  if (cr % 2 != 0) key = static_cast<uint8_t>(~key);
  if ((bytes[cr + 2] ^ maskAt(key, cr + 1)) != '\n') return std::nullopt;
  return key;
}

bool dumpMessageText(const std::vector<uint8_t>& bytes, std::optional<uint32_t> serialNumber,
                     DumpOutput* out) {
  out->summary(bytes.size(), 0, 1);
  std::string contents(bytes.begin(), bytes.end());
  bool scrambled = !bytes.empty() && bytes[0] == kScrambledTextMark;
  FieldList fields;
  fields.number("scrambled", scrambled ? 1 : 0);
  if (scrambled) {
    std::optional<uint8_t> key =
        serialNumber ? std::optional<uint8_t>(messageTextKey(*serialNumber)) : guessTextKey(bytes);
    if (!key) {
      out->note("the text is scrambled and its key is unknown: give --serial");
      return false;
    }
    fields.number("key", *key);
    contents = unscrambleMessageText(contents, *key);
  }
  fields.lines("lines", splitLines(contents));
  out->record("text", 0, 0, fields);
  return true;
}

}  // namespace brv::dump
