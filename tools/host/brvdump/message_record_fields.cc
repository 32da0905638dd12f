// Fields of the message side: message records, group records, pointer
// blocks and QWK headers.
#include "tools/host/brvdump/layout_fields.h"
#include "tools/host/brvdump/record_fields.h"

namespace brv::dump {

FieldList fieldsOf(const MessageRecord& r) { return layoutFields(kMessageRecordFields, r); }

FieldList fieldsOf(const MsgBaseRecord& r) { return layoutFields(kMsgBaseRecordFields, r); }

FieldList fieldsOf(const MsgPtrBlock& b) { return layoutFields(kMsgPtrBlockFields, b); }

FieldList fieldsOf(const QwkBlock& b) { return layoutFields(kQwkBlockFields, b); }

}  // namespace brv::dump
