/*
 * Turns a packet into text that parseQwkInput() accepts. listQwkPacket() writes the bbs line, then
 * for each message the options from messageLine() and, if it has text, a block closed by a word
 * from endWord(). Values pass through quoted(), so blanks and quotes survive the next reading.
 */
#include "tools/host/qwkpack/qwk_listing.h"

#include <cstdio>

namespace brv {
namespace {

std::string trimmedRight(const std::string& text) {
  // The length 2 is needed: without it the string would stop at the NUL and hold only the blank.
  size_t end = text.find_last_not_of(std::string(" \0", 2));
  return end == std::string::npos ? "" : text.substr(0, end + 1);
}

std::string quoted(const std::string& value) {
  // An empty value, a blank, a tab, a quote or a leading "<<" would be read differently if left
  // bare. Inner quotes are doubled, so a"b becomes "a""b".
  bool plain = !value.empty() && value.find_first_of(" \t\"") == std::string::npos &&
               value.compare(0, 2, "<<") != 0;
  if (plain) return value;
  std::string text = "\"";
  for (char c : value) text += c == '"' ? std::string("\"\"") : std::string(1, c);
  return text + "\"";
}

std::string option(const char* key, const std::string& value) {
  return std::string(" ") + key + "=" + quoted(value);
}

std::string hexByte(unsigned value) {
  char text[8];
  std::snprintf(text, sizeof text, "0x%02x", value & 0xFF);
  return text;
}

std::string messageLine(const QwkMessage& m) {
  const QwkBlock& h = m.header;
  std::string line = "message";
  // Not trimmed, because a blank is itself a status and must come out as " ".
  line += option("status", std::string(1, h.status));
  line += option("number", trimmedRight(h.messageNumber));
  line += option("date", trimmedRight(h.date)) + option("time", trimmedRight(h.time));
  line += option("to", trimmedRight(h.to)) + option("from", trimmedRight(h.from));
  line += option("subject", trimmedRight(h.subject));
  line += option("password", trimmedRight(h.password));
  line += option("ref", trimmedRight(h.referenceNumber));
  line += option("blocks", trimmedRight(h.blockCount));
  line += option("active", hexByte(static_cast<unsigned char>(h.active)));
  line += option("conf", std::to_string(h.conference));
  line += option("logical", std::to_string(h.logicalNumber));
  line += option("tag", std::to_string(h.networkTag));
  return line;
}

// An end word that no text line equals.
std::string endWord(const std::vector<std::string>& lines) {
  std::string word = "END";
  for (bool clash = true; clash;) {
    clash = false;
    for (const std::string& line : lines)
      if (trimmedRight(line) == word) clash = true;
    if (clash) word += "X";
  }
  return word;
}

}  // namespace

std::string listQwkPacket(const QwkPacket& packet) {
  std::string header = trimmedRight(packet.headerText);
  // The ID runs to the first blank, or is the whole text if there is none. The header option is
  // needed only when more follows, since parsing defaults it to the ID.
  std::string id = header.substr(0, header.find(' '));
  std::string text = "bbs " + quoted(id);
  if (header != id) text += option("header", header);
  text += "\n";
  for (const QwkMessage& message : packet.messages) {
    text += messageLine(message);
    if (message.lines.empty()) {
      text += "\n";
      continue;
    }
    std::string end = endWord(message.lines);
    text += " <<" + end + "\n";
    for (const std::string& line : message.lines) text += line + "\n";
    text += end + "\n";
  }
  return text;
}

}  // namespace brv
