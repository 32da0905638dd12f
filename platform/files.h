// Files: open, read, write, seek, size, flush and close. Paths are host
// (DOS) paths; each call translates them through the path translation of
// paths.h before the system sees them.
#pragma once

#include <cstdint>
#include <string>

#include "platform/result.h"

namespace brv {

// An open file is its descriptor number. 999 marks a variable that holds no
// open file; 0 is never a data file (descriptors 0 to 2 are kept open).
using Handle = int;
inline constexpr Handle kNoFile = 999;

// Open flags and modes as the host gives them. Flag: low nibble is the
// action on an existing file (0 fail, 1 open, 2 replace), high nibble the
// action on a missing one (0 fail, 1 create). Mode: bits 0-2 access
// (0 read, 1 write, 2 read/write), bits 4-6 sharing (0x40 deny none,
// 0x20 deny write, 0x10 deny all), 0x80 not inherited by child processes.
struct OpenKind {
  uint16_t flag;
  uint16_t mode;
};
inline constexpr OpenKind readExisting{0x01, 0x40};
inline constexpr OpenKind sharedExisting{0x01, 0x42};
inline constexpr OpenKind sharedCreate{0x11, 0x42};
inline constexpr OpenKind privateReplace{0x12, 0x22};
// Create a new file, fail with 80 when one exists (for names that must
// never replace another file's contents).
inline constexpr OpenKind privateCreateNew{0x10, 0x22};
inline constexpr uint16_t kNoInherit = 0x80;

// What the open did (the host's action codes).
inline constexpr uint16_t kActionExisted = 1;
inline constexpr uint16_t kActionCreated = 2;
inline constexpr uint16_t kActionReplaced = 3;

// Opens `path`. On success stores the handle (and the action when `action`
// is given). A directory opened as a file fails with 5; a last component
// AUX, PRN, COM1-9, LPT1-9 or CLOCK$ (any case, any ending) fails with 2. Handles opened with
// sharing mode "deny none" are shared host files: their reads and writes
// honour byte-range locks held by other handles and answer 33 on one.
Result openFile(const std::string& path, uint16_t openFlag, uint16_t openMode, Handle* handle,
                uint16_t* action = nullptr);
inline Result openFile(const std::string& path, OpenKind kind, Handle* handle,
                       uint16_t* action = nullptr) {
  return openFile(path, kind.flag, kind.mode, handle, action);
}

// Reads up to `length` bytes at the file position; `*done` is the count
// (0 at the end of the file). Retries EINTR; answers 33 when another handle
// holds a lock on the bytes (shared files only).
Result readFile(Handle handle, void* buffer, uint32_t length, uint32_t* done);
// Writes `length` bytes at the file position; `*done` is the count written.
Result writeFile(Handle handle, const void* buffer, uint32_t length, uint32_t* done);

// Reads up to `length` bytes at `offset` without moving the file position.
Result readFileAt(Handle handle, uint32_t offset, void* buffer, uint32_t length, uint32_t* done);
// Writes `length` bytes at `offset` without moving the file position.
Result writeFileAt(Handle handle, uint32_t offset, const void* buffer, uint32_t length,
                   uint32_t* done);

// Origins: 0 from the start, 1 from the current position, 2 from the end.
// `*position` (may be null) receives the new offset.
Result seekFile(Handle handle, int32_t distance, int origin, uint32_t* position = nullptr);
// Size of an open file; sizes of 4 GiB and more read as 4294967295.
Result fileSizeOf(Handle handle, uint32_t* size);
// Sets the file's size (extends with zeros or cuts).
Result setFileSize(Handle handle, uint32_t size);
// Forces the file's data to disk (fdatasync); nothing on a pipe or terminal.
Result flushFile(Handle handle);
// Closes once; never retried.
Result closeFile(Handle handle);

// True when `path` names the file open as `handle` (not another file made
// under that name since, nor nothing).
bool namesOpenFile(const std::string& path, Handle handle);

}  // namespace brv
