// Fields of the message side: message records, group records, pointer
// blocks and QWK headers.
#include "tools/host/brvdump/layout_fields.h"
#include "tools/host/brvdump/record_fields.h"

namespace brv::dump {

FieldList fieldsOf(const MessageRecord& r) { return layoutFields(kMessageRecordFields, r); }

FieldList fieldsOf(const MsgBaseRecord& r) { return layoutFields(kMsgBaseRecordFields, r); }

FieldList fieldsOf(const MsgPtrBlock& b) {
  FieldList f;
  for (int i = 0; i < 26; ++i) f.text(letterSlot("entries", i), b.entries[i]);
  return f;
}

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
  f.text("blockCount", b.blockCount);
  f.character("active", b.active);
  f.number("conference", b.conference);
  f.number("logicalNumber", b.logicalNumber);
  f.number("networkTag", b.networkTag);
  return f;
}

}  // namespace brv::dump
