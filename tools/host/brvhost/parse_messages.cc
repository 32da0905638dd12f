// message directive: a message already stored in a base, as its MSG.DAT
// record and its text file.
#include <cstdio>

#include "tools/host/brvhost/layout_keys.h"
#include "tools/host/brvhost/parse_handlers.h"
#include "tools/host/brvhost/parse_values.h"

namespace brv {
namespace {

// A name no other message of the description has: letter, the count in
// seven hex digits, ".MSG".
std::string defaultTextName(char letter, size_t count) {
  // Needs 13 bytes: the letter, seven digits, four for the suffix and the closing zero.
  char name[16];
  // The mask holds the count to seven digits, so the name stays at 12 characters, the limit of
  // name=. Letter A and count 1 give "A0000001.MSG".
  std::snprintf(name, sizeof name, "%c%07zX.MSG", letter, count & 0xFFFFFFF);
  return name;
}

}  // namespace

void readMessage(OptionReader& r, HostDescription* host, ParseState*) {
  MessageEntry entry;
  entry.line = r.lineNumber();
  int group = static_cast<int>(r.numberWord(0, "a group number", 0, 255));
  std::string letter = r.word(1, "a base letter");
  if (!r.ok()) return;
  if (letter.size() != 1 || letter[0] < 'A' || letter[0] > 'Z') {
    r.fail("base letter must be one of A to Z, not \"" + letter + "\"");
    return;
  }
  MessageRecord& m = entry.record;
  m.baseLetter = letter[0];
  m.group = static_cast<uint8_t>(group);
  m.recipientId = -1;
  m.localRecipient = 1;
  m.textFileName = defaultTextName(m.baseLetter, host->messages.size() + 1);
  readKeyedFields(r, kMessageRecordFields, &m);
  fillCopies(&m);
  // Without these keys the writer takes the system's and the group's values.
  if (r.has("from_system")) entry.senderSystem = m.senderSystem;
  if (r.has("to_system")) entry.recipientSystem = m.recipientSystem;
  if (r.has("systembyte")) entry.systemByte = m.systemByte;
  if (r.has("baseflag")) entry.baseFlag = m.baseFlag;
  entry.textFile = r.flag("textfile", true);
  if (const std::vector<std::string>* body = r.body()) entry.lines = *body;
  if (r.ok()) host->messages.push_back(entry);
}

}  // namespace brv
