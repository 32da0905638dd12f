// Fields of the configuration, user and name index records.
#include "tools/host/brvdump/layout_fields.h"
#include "tools/host/brvdump/record_fields.h"

namespace brv::dump {
namespace {

// Names of the twelve directory slots; the unnamed ones by number.
const char* const kDirectoryNames[SystemRecord::kDirectoryCount] = {
    "pgm_dir", "ses_dir", "dir_2",   "dir_3",   "dir_4",   "dir_5",
    "arc_dir", "dir_7",   "txt_dir", "pkt_dir", "ptr_dir", "dir_11"};

}  // namespace

FieldList fieldsOf(const SystemRecord& r) {
  FieldList f;
  f.text("versionText", r.versionText);
  f.character("dateStyle", r.dateStyle);
  f.number("nodeNumber", r.nodeNumber);
  for (int i = 0; i < SystemRecord::kDirectoryCount; ++i) {
    f.text(kDirectoryNames[i], r.directories[i]);
  }
  for (int i = 0; i < 26; ++i) f.text(letterSlot("area_dir", i), r.area_dir[i]);
  f.character("longDescSubdir", r.longDescSubdir);
  f.number("serialNumber", r.serialNumber);
  f.number("scrambleMessageText", r.scrambleMessageText);
  f.text("qwkBbsId", r.qwkBbsId);
  f.number("outsideMailUserId", r.outsideMailUserId);
  f.number("systemByte", r.systemByte);
  return f;
}

FieldList fieldsOf(const UserRecord& r) {
  FieldList f;
  f.number("userNumber", r.userNumber);
  f.text("lastName", r.lastName);
  f.text("firstName", r.firstName);
  f.text("middleName", r.middleName);
  f.text("alias", r.alias);
  f.text("dateText", r.dateText);
  f.text("timeText", r.timeText);
  for (int i = 0; i < 26; ++i) {
    f.text(letterSlot("lastMessagePointers", i), r.lastMessagePointers[i]);
  }
  f.number("publicMessageCount", r.publicMessageCount);
  f.number("privateMessageCount", r.privateMessageCount);
  f.character("accountType", r.accountType);
  f.number("aliasFlag", r.aliasFlag);
  f.number("outsideMailAllowed", r.outsideMailAllowed);
  return f;
}

FieldList fieldsOf(const NameIndexEntry& e) { return layoutFields(kNameIndexEntryFields, e); }

FieldList fieldsOf(const RemoteMailMap& r) {
  FieldList f;
  f.number("serialNumber", r.serialNumber);
  f.numbers("localBase", std::vector<int64_t>(r.localBase.begin(), r.localBase.end()));
  return f;
}

}  // namespace brv::dump
