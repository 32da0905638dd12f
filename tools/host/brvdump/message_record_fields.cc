// Fields of the message side: message records, group records, pointer
// blocks and QWK headers.
#include "tools/host/brvdump/record_fields.h"

namespace brv::dump {

// Members that come in pairs, such as recipientId and recipientIdCopy, group and groupCopy, or
// textFileName and textFileNameAgain, are listed as separate fields. A record in which the two
// differ therefore shows both values.
FieldList fieldsOf(const MessageRecord& r) {
  FieldList f;
  f.number("positionByte", r.positionByte);
  f.number("deleted", r.deleted);
  f.character("baseLetter", r.baseLetter);
  f.number("privateFlag", r.privateFlag);
  f.number("senderId", r.senderId);
  f.number("recipientId", r.recipientId);
  f.number("recipientIdCopy", r.recipientIdCopy);
  f.text("subject", r.subject);
  f.text("date", r.date);
  f.text("time", r.time);
  f.text("secondDate", r.secondDate);
  f.text("secondTime", r.secondTime);
  f.text("textFileName", r.textFileName);
  f.number("group", r.group);
  f.number("senderSystem", r.senderSystem);
  f.number("recipientSystem", r.recipientSystem);
  f.number("localRecipient", r.localRecipient);
  f.text("senderName", r.senderName);
  f.text("textFileNameAgain", r.textFileNameAgain);
  f.number("groupCopy", r.groupCopy);
  f.number("baseFlag", r.baseFlag);
  f.number("systemByte", r.systemByte);
  f.text("recipientName", r.recipientName);
  return f;
}

FieldList fieldsOf(const MsgBaseRecord& r) {
  FieldList f;
  f.text("baseName", r.baseName);
  f.text("textDirectory", r.textDirectory);
  f.text("dataFilePath", r.dataFilePath);
  f.number("baseFlag", r.baseFlag);
  return f;
}

// Takes a single block of 26 entries, one for each letter, and labels each with letterSlot from
// its index, 0 to 25. An entry is shown as text, not converted to a number.
FieldList fieldsOf(const MsgPtrBlock& b) {
  FieldList f;
  for (int i = 0; i < 26; ++i) f.text(letterSlot("entries", i), b.entries[i]);
  return f;
}

// Covers the header block alone; dumpQwkFile appends the message's text lines to the returned
// list.
FieldList fieldsOf(const QwkBlock& b) {
  FieldList f;
  f.character("status", b.status);
  f.text("messageNumber", b.messageNumber);
  f.text("date", b.date);
  f.text("time", b.time);
  f.text("to", b.to);
  f.text("from", b.from);
  f.text("subject", b.subject);
  f.text("password", b.password);
  f.text("referenceNumber", b.referenceNumber);
  // Shown as the text in the header, even when it is no valid number; dumpQwkFile parses it
  // separately with qwkBlockCount to find the next message.
  f.text("blockCount", b.blockCount);
  f.character("active", b.active);
  f.number("conference", b.conference);
  f.number("logicalNumber", b.logicalNumber);
  f.number("networkTag", b.networkTag);
  return f;
}

}  // namespace brv::dump
