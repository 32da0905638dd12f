// Fields of the configuration, user and name index records.
#include "tools/host/brvdump/layout_fields.h"
#include "tools/host/brvdump/record_fields.h"

namespace brv::dump {

FieldList fieldsOf(const SystemRecord& r) { return layoutFields(kSystemRecordFields, r); }

FieldList fieldsOf(const UserRecord& r) { return layoutFields(kUserRecordFields, r); }

FieldList fieldsOf(const NameIndexEntry& e) { return layoutFields(kNameIndexEntryFields, e); }

FieldList fieldsOf(const RemoteMailMap& r) { return layoutFields(kRemoteMailMapFields, r); }

}  // namespace brv::dump
