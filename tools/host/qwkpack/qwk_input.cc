/*
 * Turns description text into a QwkInput, one directive at a time. Each line gets its own
 * OptionReader, from which readBbs or readMessage pulls values with their defaults. These helpers
 * return no errors: a bad value is noted in the reader, reading goes on, and finish() then ends
 * the parse at that line. On failure the input keeps what earlier lines stored.
 */
#include "tools/host/qwkpack/qwk_input.h"

#include <cstdio>

#include "hostdata/qwk_block.h"
#include "tools/host/description/option_reader.h"

namespace brv {
namespace {

// The width of the header's text field `name`, from its layout.
consteval size_t widthOf(std::string_view name) { return fieldWidth(kQwkBlockFields, name); }

// The width counts bytes and the fallback is checked too. A value that is too long is still
// returned, so callers rely on the recorded failure.
std::string fieldText(OptionReader& r, const std::string& key, size_t width,
                      const std::string& fallback) {
  std::string value = r.text(key, fallback);
  if (value.size() > width) r.fail(key + " holds at most " + std::to_string(width) + " characters");
  return value;
}

// The remainders keep each part to two digits: year 2026 prints as 26. A format with two
// conversions, as for the time, ignores the third number.
std::string twoDigits(int a, int b, int c, const char* format) {
  char text[16];
  std::snprintf(text, sizeof text, format, a % 100, b % 100, c % 100);
  return text;
}

void readAddressing(OptionReader& r, const DateTime& now, QwkBlock* h) {
  h->status = r.character("status", ' ');
  h->date = fieldText(r, "date", widthOf("date"),
                      twoDigits(now.month, now.day, now.year, "%02d-%02d-%02d"));
  h->time = fieldText(r, "time", widthOf("time"), twoDigits(now.hour, now.minute, 0, "%02d:%02d"));
  h->to = fieldText(r, "to", widthOf("to"), "ALL");
  h->from = fieldText(r, "from", widthOf("from"), "");
  h->subject = fieldText(r, "subject", widthOf("subject"), "");
  h->password = fieldText(r, "password", widthOf("password"), "");
  h->referenceNumber = fieldText(r, "ref", widthOf("referenceNumber"), "");
}

void readNumbers(OptionReader& r, size_t sequence, QwkBlock* h) {
  // The default is the message's place in the input, whatever numbers were given before: a third
  // message gets "3" even after number=100.
  h->messageNumber = fieldText(r, "number", widthOf("messageNumber"), std::to_string(sequence));
  h->active = static_cast<char>(r.number("active", 0xE1, 0, 255));
  h->conference = static_cast<uint16_t>(r.number("conf", 0, 0, 65535));
  h->logicalNumber = static_cast<uint16_t>(r.number("logical", 0, 0, 65535));
  h->networkTag = static_cast<uint8_t>(r.number("tag", 0, 0, 255));
}

char readPad(OptionReader& r) {
  std::string pad = r.text("pad", "space");
  if (pad == "space") return ' ';
  if (pad == "nul") return '\0';
  r.fail("pad must be space or nul, not \"" + pad + "\"");
  return ' ';
}

void readMessage(OptionReader& r, const DateTime& now, QwkInput* input) {
  QwkMessage message;
  readAddressing(r, now, &message.header);
  readNumbers(r, input->packet.messages.size() + 1, &message.header);
  message.blockCountGiven = r.has("blocks");
  message.header.blockCount = fieldText(r, "blocks", widthOf("blockCount"), "");
  message.pad = readPad(r);
  if (const std::vector<std::string>* body = r.body()) message.lines = *body;
  // A message with a bad value is not stored, but finish() can still reject the line afterwards,
  // for example for an unread option.
  if (r.ok()) input->packet.messages.push_back(message);
}

void readBbs(OptionReader& r, QwkInput* input) {
  if (!input->bbsId.empty()) r.fail("bbs given twice");
  input->bbsId = r.word(0, "a BBS ID");
  // The ID is read first because it is the default text of block 0.
  input->packet.headerText = fieldText(r, "header", QwkBlock::kSize, input->bbsId);
}

}  // namespace

bool parseQwkInput(const std::string& text, const DateTime& now, QwkInput* input,
                   DescriptionError* error) {
  std::vector<DescriptionLine> lines;
  if (!readDescription(text, &lines, error)) return false;
  for (const DescriptionLine& line : lines) {
    OptionReader reader(line);
    if (line.words[0] == "bbs")
      readBbs(reader, input);
    else if (line.words[0] == "message")
      readMessage(reader, now, input);
    else
      reader.fail("unknown directive \"" + line.words[0] + "\" (bbs or message)");
    if (!reader.finish(error)) return false;
  }
  // Checked after the loop, so the bbs line may stand anywhere, even after messages.
  if (input->bbsId.empty()) {
    *error = {lines.empty() ? 1 : lines.front().number, "no bbs line (the packet's BBS ID)"};
    return false;
  }
  return true;
}

}  // namespace brv
