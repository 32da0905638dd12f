// Which host file brvdump is looking at: from its name, or from a type
// name given with --type.
#pragma once

#include <cstdint>
#include <string>

namespace brv::dump {

enum class FileKind {
  system,         // brvsinit.*
  user,           // USER.DAT
  nameIndex,      // user_<letter>.key
  message,        // MSG.DAT
  msgBase,        // msgbase.brv (scrambled)
  fileRecord,     // FILE.DAT and other *.DAT data files
  fileBase,       // filebase.brv (scrambled)
  catalogue,      // CDROMnnn.xy
  remoteMailMap,  // RMAIL.MAP
  msgPtr,         // mp<id>.ptr
  messageText,    // an 8.3 message text file such as BC1F1059.F3B
  qwk,            // MESSAGES.DAT, *.MSG
  unknown,
};

struct KindInfo {
  FileKind kind;
  const char* typeName;  // as --type takes it
  uint32_t recordSize;   // 0 for a message text file
  const char* what;      // for the summary line and --help
};

// The kind a file name (with or without its directory) says, letter case
// ignored; unknown when none fits.
FileKind kindFromFileName(const std::string& path);
// The kind of a --type name; unknown when there is none of that name.
FileKind kindFromTypeName(const std::string& typeName);
const KindInfo& kindInfo(FileKind kind);
// Every kind but unknown, for --help.
const KindInfo* allKinds(int* count);

}  // namespace brv::dump
