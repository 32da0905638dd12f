// Fields of the file side: file records, file base records, catalogue
// entries.
#include "tools/host/brvdump/layout_fields.h"
#include "tools/host/brvdump/record_fields.h"

namespace brv::dump {

FieldList fieldsOf(const FileRecord& r) { return layoutFields(kFileRecordFields, r); }

FieldList fieldsOf(const FileBaseRecord& r) {
  FieldList f;
  f.number("active", r.active);
  f.text("dataFilePath", r.dataFilePath);
  for (int i = 0; i < 26; ++i) f.text(letterSlot("areaDir", i), r.areaDir[i]);
  return f;
}

FieldList fieldsOf(const CatalogueEntry& e) {
  FieldList f;
  f.text("directory", e.directory);
  return f;
}

}  // namespace brv::dump
