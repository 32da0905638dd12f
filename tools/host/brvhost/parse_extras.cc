// Text files with a place of their own (anchor, qwkmap, compress, remap),
// rmail, msgptr, online and nodedata directives.
#include "tools/host/brvhost/layout_keys.h"
#include "tools/host/brvhost/parse_handlers.h"
#include "tools/host/brvhost/parse_values.h"

namespace brv {
namespace {

// A pointer as "A31F1036.600" or as its 10 stored entry characters.
bool pointerEntry(const std::string& value, std::string* entry) {
  // Only the length and the place of the dot are checked; the other characters are taken as they
  // come.
  if (value.size() == 12 && value[8] == '.') {
    *entry = entryFromPointer(value);
    return true;
  }
  if (value.size() == MsgPtrBlock::kEntryWidth) {
    *entry = value;
    return true;
  }
  // *entry is left alone, and the caller words the error, since it knows the option's name.
  return false;
}

void fillPointers(OptionReader& r, PointerFileEntry* entry) {
  std::string fill;
  if (!pointerEntry(r.text("fill", "0000000000"), &fill)) {
    r.fail("fill must be a 12-character pointer or 10 entry characters");
    return;
  }
  // Overwrites each entry of every group, so it has to come before setGroupPointers.
  for (MsgPtrBlock& block : entry->file.groups) block.entries.fill(fill);
}

// The entries' keys are their row's (a= to z=); each value goes through
// pointerEntry rather than in as it is.
void setGroupPointers(OptionReader& r, PointerFileEntry* entry) {
  int group = static_cast<int>(r.number("group", 0, 1, 255));
  const FieldRow<MsgPtrBlock>& entries =
      kMsgPtrBlockFields[indexOfField(kMsgPtrBlockFields, "entries")];
  for (uint32_t i = 0; i < entries.count; i++) {
    std::string key = slotKey(entries, i);
    if (!r.has(key)) continue;
    std::string value = r.text(key), stored;
    if (!group)
      r.fail("pointers a= to z= need a group=");
    else if (!pointerEntry(value, &stored))
      r.fail(key + " must be a 12-character pointer or 10 entry characters");
    else
      entry->file.groups[group - 1].entries[i] = stored;
  }
}

void readPlace(OptionReader& r, PointerFileEntry* entry) {
  std::string at = r.text("at", "pkt");
  // "both" sets both flags; an unknown word sets neither, which is how it is caught below.
  entry->inPacketDir = at == "pkt" || at == "both";
  entry->inArchive = at == "archive" || at == "both";
  if (!entry->inPacketDir && !entry->inArchive)
    r.fail("at must be pkt, archive or both, not \"" + at + "\"");
}

}  // namespace

void readTextFile(OptionReader& r, HostDescription* host, ParseState*) {
  TextFile file;
  file.line = r.lineNumber();
  // Four directives share this reader, and the keyword is what tells their entries apart.
  file.kind = r.keyword();
  file.path = r.text("path");
  FileContents contents = readContents(r);
  // Asks r.ok() first, so that contents already refused do not get this complaint as well.
  if (contents.sizeOnly && r.ok()) r.fail(file.kind + " takes text, not a size");
  file.bytes = contents.bytes;
  if (r.ok()) host->textFiles.push_back(file);
}

void readRemoteMail(OptionReader& r, HostDescription* host, ParseState*) {
  RemoteMailEntry entry;
  entry.line = r.lineNumber();
  entry.record.serialNumber =
      static_cast<uint32_t>(r.numberWord(0, "a serial number", 0, UINT32_MAX));
  entry.path = r.text("path");
  entry.record.localBase.fill(static_cast<uint8_t>(r.number("default", 0, 0, 255)));
  // R= for each remote base: an index into the localBase row
  for (size_t i = 0; i < entry.record.localBase.size(); i++) {
    std::string key = std::to_string(i);
    if (r.has(key)) entry.record.localBase[i] = static_cast<uint8_t>(r.number(key, 0, 0, 255));
  }
  if (r.ok()) host->remoteMail.push_back(entry);
}

void readPointerFile(OptionReader& r, HostDescription* host, ParseState*) {
  uint32_t user = static_cast<uint32_t>(r.numberWord(0, "a user number", 0, UINT32_MAX));
  // Leaves before the map is touched, so a bad user number creates no entry.
  if (!r.ok()) return;
  // Finds the user's entry or makes an empty one. The line then changes it in place, unlike the
  // readers that store a finished copy at the end.
  auto [it, isNew] = host->pointerFiles.try_emplace(user);
  PointerFileEntry& entry = it->second;
  if (isNew) {
    entry.line = r.lineNumber();
    entry.user = user;
    readPlace(r, &entry);
    // Without a date the entry keeps its preset old one.
    if (std::optional<FileMoment> date = readMoment(r)) entry.date = *date;
    fillPointers(r, &entry);
  } else if (r.has("at") || r.has("fill") || r.has("date")) {
    // A fill= here would erase the pointers set by earlier lines.
    r.fail("at=, fill= and date= go on the first msgptr line of a user");
  }
  setGroupPointers(r, &entry);
}

void readOnline(OptionReader& r, HostDescription* host, ParseState*) {
  OnlineUser online;
  online.line = r.lineNumber();
  online.node = static_cast<int>(r.numberWord(0, "a node number", 0, 255));
  // Words are counted after the keyword: in "online 1 57" word 0 is the node and word 1 the user.
  online.user = static_cast<uint32_t>(r.numberWord(1, "a user ID", 0, 65535));
  // The size may differ from the real record size, from 1 byte up to 1048576.
  online.size = static_cast<uint32_t>(r.number("size", UserRecord::kSize, 1, 1 << 20));
  if (r.ok()) host->online.push_back(online);
}

void readNodeData(OptionReader& r, HostDescription* host, ParseState*) {
  NodeData data;
  data.line = r.lineNumber();
  data.node = static_cast<int>(r.numberWord(0, "a node number", 0, 255));
  // Asked for with has(), so that a missing ses_dir= stays unset and is not taken for an empty
  // one.
  if (r.has("ses_dir")) data.sesDir = boundedText(r, "ses_dir", SystemRecord::kDirectoryWidth - 1);
  data.size = static_cast<uint32_t>(r.number("size", SystemRecord::kSize, 1, 1 << 20));
  if (r.ok()) host->nodeData.push_back(data);
}

}  // namespace brv
