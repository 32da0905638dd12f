// The named fields of each host record, as brvdump shows them.
#pragma once

#include "hostdata/catalogue_entry.h"
#include "hostdata/file_base_record.h"
#include "hostdata/file_record.h"
#include "hostdata/message_record.h"
#include "hostdata/msg_base_record.h"
#include "hostdata/msg_ptr_file.h"
#include "hostdata/name_index_entry.h"
#include "hostdata/qwk_block.h"
#include "hostdata/remote_mail_map.h"
#include "hostdata/system_record.h"
#include "hostdata/user_record.h"
#include "tools/host/brvdump/field_list.h"

namespace brv::dump {

// The argument's type picks the overload at compile time. A new record type needs a declaration
// here and a definition in the *_record_fields.cc file for its side.
FieldList fieldsOf(const SystemRecord& r);
FieldList fieldsOf(const UserRecord& r);
FieldList fieldsOf(const NameIndexEntry& e);
FieldList fieldsOf(const MessageRecord& r);
FieldList fieldsOf(const MsgBaseRecord& r);
FieldList fieldsOf(const FileRecord& r);
FieldList fieldsOf(const FileBaseRecord& r);
FieldList fieldsOf(const CatalogueEntry& e);
FieldList fieldsOf(const RemoteMailMap& r);
// Takes one block, not a whole MsgPtrFile.
FieldList fieldsOf(const MsgPtrBlock& b);
// Lists the header's fields; the message text is added by dumpQwkFile.
FieldList fieldsOf(const QwkBlock& b);

}  // namespace brv::dump
