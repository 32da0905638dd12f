/*
 * Decides which kind of host file a path or a --type name stands for, and keeps the table that
 * gives each kind its type name, record size and description. kindFromFileName looks at the
 * upper-cased last part of the path and tries exact names and narrow patterns before the general
 * *.DAT rule, so the order of its tests matters. The lookups by type name and by kind, and
 * allKinds, share the constant table kKinds and depend on its last row being the unknown one.
 */
#include "tools/host/brvdump/host_file_kind.h"

#include <cctype>

#include "lib/text_case.h"

namespace brv::dump {
namespace {

// The unknown row must stay last: kindInfo falls back on the last row, and allKinds hides it by
// reporting one row fewer, 12 of the 13. Put a new kind above it.
const KindInfo kKinds[] = {
    {FileKind::system, "system", 18942, "node configuration (SystemRecord)"},
    {FileKind::user, "user", 1484, "user records (UserRecord)"},
    {FileKind::nameIndex, "nameindex", 58, "name index entries"},
    {FileKind::message, "message", 287, "message records"},
    {FileKind::msgBase, "msgbase", 1250, "message group records (MsgBaseRecord), descrambled"},
    {FileKind::fileRecord, "filerecord", 180, "file records (FileRecord)"},
    {FileKind::fileBase, "filebase", 2284, "file base records (FileBaseRecord), descrambled"},
    {FileKind::catalogue, "catalogue", 66, "CD-ROM catalogue entries"},
    {FileKind::remoteMailMap, "rmail", 260, "remote mail map records (RemoteMailMap)"},
    {FileKind::msgPtr, "msgptr", 260, "last-message pointers of groups 1 to 255 (MsgPtrFile)"},
    {FileKind::messageText, "text", 0, "message text, unscrambled"},
    {FileKind::qwk, "qwk", 128, "QWK message file blocks"},
    {FileKind::unknown, "unknown", 0, "unknown"},
};

// The cast matters for name bytes above 0x7F: where char is signed they would reach isxdigit as
// negative values, which is undefined.
bool isHexDigit(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

bool endsWith(const std::string& text, const std::string& tail) {
  // The size test must come first, as the unsigned subtraction below would wrap for a text shorter
  // than the tail.
  return text.size() >= tail.size() &&
         text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

bool startsWith(const std::string& text, const std::string& head) {
  // compare() clips the count to the text's length, so a text shorter than the head compares
  // unequal and needs no test of its own.
  return text.compare(0, head.size(), head) == 0;
}

// A letter, seven hex digits, ".", three hex digits.
bool isMessageTextName(const std::string& name) {
  if (name.size() != 12 || name[8] != '.') return false;
  if (name[0] < 'A' || name[0] > 'Z') return false;
  for (int i = 1; i < 12; ++i) {
    if (i != 8 && !isHexDigit(name[i])) return false;
  }
  return true;
}

// Eleven characters: "CDROM", three digits, the dot and two more that are not checked, as in
// CDROM005.CF.
bool isCatalogueName(const std::string& name) {
  return name.size() == 11 && startsWith(name, "CDROM") && isDigit(name[5]) && isDigit(name[6]) &&
         isDigit(name[7]) && name[8] == '.';
}

std::string baseName(const std::string& path) {
  // The colon counts as a separator too, so "C:USER.DAT" gives "USER.DAT". A path that ends in a
  // separator gives an empty name, which ends up as unknown.
  size_t slash = path.find_last_of("/\\:");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

FileKind kindFromFileName(const std::string& path) {
  std::string name = upperText(baseName(path));
  if (name == "USER.DAT") return FileKind::user;
  if (name == "MSG.DAT") return FileKind::message;
  if (name == "MESSAGES.DAT" || endsWith(name, ".MSG")) return FileKind::qwk;
  if (name == "MSGBASE.BRV") return FileKind::msgBase;
  if (name == "FILEBASE.BRV") return FileKind::fileBase;
  if (name == "RMAIL.MAP") return FileKind::remoteMailMap;
  // Length 10 leaves room for one character between "USER_" and ".KEY"; which character it is goes
  // unchecked.
  if (name.size() == 10 && startsWith(name, "USER_") && endsWith(name, ".KEY")) {
    return FileKind::nameIndex;
  }
  if (startsWith(name, "BRVSINIT.")) return FileKind::system;
  if (startsWith(name, "MP") && endsWith(name, ".PTR")) return FileKind::msgPtr;
  if (isCatalogueName(name)) return FileKind::catalogue;
  if (isMessageTextName(name)) return FileKind::messageText;
  // This takes every .DAT name left over, such as GAMES.DAT, so it must stay below the tests for
  // USER.DAT, MSG.DAT and MESSAGES.DAT.
  if (endsWith(name, ".DAT")) return FileKind::fileRecord;
  return FileKind::unknown;
}

FileKind kindFromTypeName(const std::string& typeName) {
  for (const KindInfo& info : kKinds) {
    if (info.kind != FileKind::unknown && typeName == info.typeName) return info.kind;
  }
  return FileKind::unknown;
}

const KindInfo& kindInfo(FileKind kind) {
  for (const KindInfo& info : kKinds) {
    if (info.kind == kind) return info;
  }
  return kKinds[sizeof kKinds / sizeof kKinds[0] - 1];
}

const KindInfo* allKinds(int* count) {
  *count = static_cast<int>(sizeof kKinds / sizeof kKinds[0]) - 1;
  return kKinds;
}

}  // namespace brv::dump
