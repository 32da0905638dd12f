// Fields of the file side: file records, file base records, catalogue
// entries.
#include "tools/host/brvdump/layout_fields.h"
#include "tools/host/brvdump/record_fields.h"

namespace brv::dump {

FieldList fieldsOf(const FileRecord& r) { return layoutFields(kFileRecordFields, r); }

FieldList fieldsOf(const FileBaseRecord& r) { return layoutFields(kFileBaseRecordFields, r); }

FieldList fieldsOf(const CatalogueEntry& e) { return layoutFields(kCatalogueEntryFields, e); }

}  // namespace brv::dump
