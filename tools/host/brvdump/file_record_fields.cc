// Fields of the file side: file records, file base records, catalogue
// entries.
#include "tools/host/brvdump/record_fields.h"

namespace brv::dump {

// The fields go in a fixed order whatever the record holds. recordDiff pairs the fields of two
// records by their position, so a field that was left out for some values would shift those after
// it.
FieldList fieldsOf(const FileRecord& r) {
  FieldList f;
  f.number("positionByte", r.positionByte);
  f.number("deleted", r.deleted);
  f.character("area", r.area);
  f.number("hasPassword", r.hasPassword);
  f.character("markChar", r.markChar);
  f.text("fileName", r.fileName);
  f.text("password", r.password);
  f.text("fileDate", r.fileDate);
  f.text("fileTime", r.fileTime);
  f.text("expiryDate", r.expiryDate);
  f.text("description", r.description);
  f.text("addedDate", r.addedDate);
  f.number("reservedA", r.reservedA);
  f.number("hasLongDesc", r.hasLongDesc);
  f.number("fileSize", r.fileSize);
  f.number("reservedB", r.reservedB);
  f.number("baseNumber", r.baseNumber);
  f.character("cdromDrive", r.cdromDrive);
  f.number("cdromPathIndex", r.cdromPathIndex);
  // numbers() is given int64_t values, so the array is copied element by element into a wider
  // vector, in its own order.
  f.numbers("reservedTail", std::vector<int64_t>(r.reservedTail.begin(), r.reservedTail.end()));
  return f;
}

FieldList fieldsOf(const FileBaseRecord& r) {
  FieldList f;
  f.number("active", r.active);
  f.text("dataFilePath", r.dataFilePath);
  // One field for each of the 26 area letters, with the label built from the index; areaDir needs
  // at least 26 elements.
  for (int i = 0; i < 26; ++i) f.text(letterSlot("areaDir", i), r.areaDir[i]);
  return f;
}

FieldList fieldsOf(const CatalogueEntry& e) {
  FieldList f;
  f.text("directory", e.directory);
  return f;
}

}  // namespace brv::dump
