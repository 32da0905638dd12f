// A file handle that closes itself. The rule: a handle that was written is
// closed by an explicit close() whose result the caller checks, because a
// write's error may surface only at the close (on network volumes above
// all). The destructor closes the rest: handles that were only read, ones
// flushed with a checked flush() since their last write, and written ones
// whose failure has already been reported, which say so with abandon().
// The writes below mark the handle written; a write made through get()
// calls markWritten(). Debug builds hold the rule: destroying or replacing
// a handle still marked written stops the program.
#pragma once

#include <cstdint>
#include <string>

#include "platform/files.h"

namespace brv {

class OwnedFile {
 public:
  OwnedFile() = default;
  explicit OwnedFile(Handle handle) : handle_(handle) {}
  ~OwnedFile();
  OwnedFile(OwnedFile&& other) noexcept;
  OwnedFile& operator=(OwnedFile&& other) noexcept;
  OwnedFile(const OwnedFile&) = delete;
  OwnedFile& operator=(const OwnedFile&) = delete;

  // Opens `path` as openFile does; a file held before is closed first
  // (it must not have been written).
  Result open(const std::string& path, OpenKind kind, uint16_t* action = nullptr);

  // Where an opener that takes a Handle* stores the new one; a file held
  // before is closed first (it must not have been written).
  Handle* receive();

  Handle get() const { return handle_; }
  bool isOpen() const { return handle_ != kNoFile; }
  bool written() const { return written_; }
  void markWritten() { written_ = true; }

  Result write(const void* buffer, uint32_t length, uint32_t* done);
  Result writeAt(uint32_t offset, const void* buffer, uint32_t length, uint32_t* done);

  // Closes now and answers the close's result (ok when nothing is open).
  Result close();
  // Closes a written file whose failure has already been reported: its
  // close could tell nothing more.
  void abandon();
  // Puts what was written on disk and answers whether it got there; on
  // success the handle counts as unwritten, so its close can tell nothing
  // more and it may be dropped.
  Result flush();
  // Gives the handle up to the caller, who closes it; nothing is held after.
  Handle release();

 private:
  Handle handle_ = kNoFile;
  bool written_ = false;
};

}  // namespace brv
