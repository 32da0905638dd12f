// message directive: a message already stored in a base, as its MSG.DAT
// record and its text file.
#include <cstdio>

#include "tools/host/brvhost/parse_handlers.h"
#include "tools/host/brvhost/parse_values.h"

namespace brv {
namespace {

// Fills the addressing fields that do not depend on the base. Without options the sender ID is 0,
// the recipient ID is -1 and the message counts as local; the flags are stored as 0 or 1.
void readAddressing(OptionReader& r, MessageRecord* m) {
  m->senderId = static_cast<int32_t>(r.number("from_id", 0, INT32_MIN, INT32_MAX));
  m->recipientId = static_cast<int32_t>(r.number("to_id", -1, INT32_MIN, INT32_MAX));
  m->recipientIdCopy = m->recipientId;
  m->senderName = boundedText(r, "from", 52);
  m->recipientName = boundedText(r, "to", 62);
  m->subject = boundedText(r, "subject", 60);
  m->date = boundedText(r, "date", 10);
  m->time = boundedText(r, "time", 5);
  m->privateFlag = r.flag("private", false) ? 1 : 0;
  m->deleted = r.flag("deleted", false) ? 1 : 0;
  m->localRecipient = r.flag("local", true) ? 1 : 0;
}

// Keeps "not given" apart from an explicit 0, which a plain default could not do. max must fit in
// T, since the cast would cut a larger number: the callers pair uint32_t with UINT32_MAX and
// uint8_t with 255.
template <typename T>
std::optional<T> optionalNumber(OptionReader& r, const char* key, int64_t max) {
  if (!r.has(key)) return std::nullopt;
  return static_cast<T>(r.number(key, 0, 0, max));
}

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
  // Checked before the letter is used, because it becomes part of the default text name below.
  if (letter.size() != 1 || letter[0] < 'A' || letter[0] > 'Z') {
    r.fail("base letter must be one of A to Z, not \"" + letter + "\"");
    return;
  }
  MessageRecord& m = entry.record;
  m.baseLetter = letter[0];
  m.group = m.groupCopy = static_cast<uint8_t>(group);
  readAddressing(r, &m);
  // The count includes messages that gave their own name=, so the second message of a description
  // gets number 2 even if the first was named by hand.
  m.textFileName =
      boundedText(r, "name", 12, defaultTextName(m.baseLetter, host->messages.size() + 1));
  m.textFileNameAgain = m.textFileName;
  entry.senderSystem = optionalNumber<uint32_t>(r, "from_system", UINT32_MAX);
  entry.recipientSystem = optionalNumber<uint32_t>(r, "to_system", UINT32_MAX);
  entry.systemByte = optionalNumber<uint8_t>(r, "systembyte", 255);
  entry.baseFlag = optionalNumber<uint8_t>(r, "baseflag", 255);
  entry.textFile = r.flag("textfile", true);
  if (const std::vector<std::string>* body = r.body()) entry.lines = *body;
  if (r.ok()) host->messages.push_back(entry);
}

}  // namespace brv
