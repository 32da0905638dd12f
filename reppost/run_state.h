// What one REPPOST run keeps from its start to its end, in three parts: the
// setup, filled while the run starts and only read once the packet loop
// begins; the files the run holds open; and the counts of what it did.
#pragma once

#include <cstdint>
#include <string>

#include "hostdata/system_record.h"
#include "hostdata/user_record.h"
#include "lib/path_remap.h"
#include "platform/files.h"
#include "platform/owned_file.h"
#include "platform/segment.h"
#include "reppost/packet_names.h"

namespace brv {

// A step either lets the run go on or ends it with an exit code.
inline constexpr int kGoOn = -1;

inline constexpr const char* kProgramVersion = kHostVersion;
inline constexpr size_t kWorkPathMax = 200;  // the paths' work buffers

// Set by the start of the run; everything after it takes a const reference.
struct RunSetup {
  std::string systemPath;  // argument 1
  SystemRecord system;
  PathRemapper remapper;
  uint32_t callerId = 0;
  Override override;
  std::string systemBbsId;
  std::string packetBbsId;

  // pkt_dir joined with `name`.
  std::string packetPath(const std::string& name) const;
  // Remaps a work path in place. A path that would not fit its buffer once
  // remapped is refused with a message (false), never used as it was.
  [[nodiscard]] bool remapWorkPath(std::string* path) const;
  // The ZIP command template for `operation`: COMPRESS.LST opened remapped
  // and read with retries, else the built-in table.
  std::string zipTemplate(char operation) const;
};

// The files open for the run, and the caller's record that goes back into
// USER.DAT (or his live record) at its end. The log and USER.DAT are
// written: their closes are checked at the end of the run.
struct OpenFiles {
  OwnedFile log;
  std::string logPath;      // as opened
  std::string messageFile;  // in pkt_dir; empty until named
  OwnedFile packet;         // the message file, opened; only read
  OwnedFile userFile;
  std::string userFilePath;
  uint32_t userCount = 0;
  UserRecord caller;
  OwnedFile callerLock;  // REPPOST.LCK, byte <caller> locked for the run; never written
  SharedSegment live;    // the node's live user record, when there
};

// What the run did so far.
struct RunCounts {
  uint16_t privateCount = 0;
  uint16_t publicCount = 0;
  uint32_t duplicateCount = 0;  // messages skipped as stored already
  uint32_t unstoredCount = 0;   // messages that could not be stored
  // A part of the caller's data (his record, his pointers) that could not
  // be read or written back: the run ends with exit code 1.
  bool writeBackFailed = false;
};

// The caller's account type, upper case.
char accountType(const UserRecord& caller);
// U and M are ordinary accounts: they may post only as themselves.
bool ordinaryCaller(const UserRecord& caller);
// Only U callers have their pointers kept by this program.
inline bool pointerCaller(const UserRecord& caller) { return accountType(caller) == 'U'; }

}  // namespace brv
