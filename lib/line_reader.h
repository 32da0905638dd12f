// Reads the lines of a plain-text host file through a buffer: the same
// lines and counts as the host's one-byte-per-read line reader. The file
// position runs ahead of the lines returned; seek only through rewind().
//
// A Ctrl-Z ends a line like LF and never stays in the caller's buffer, so
// the map editor's old "buffer already holds a Ctrl-Z: return 0" test is
// the caller's: one that takes Ctrl-Z as the end of its file stops after a
// line for which endedAtCtrlZ() is true.
#pragma once

#include <cstdint>

#include "lib/text.h"
#include "platform/files.h"

namespace brv {

class LineReader {
 public:
  // `retryReads`: reads wait out sharing conflicts (codes 5 and 33) in
  // 250 ms steps, 16 reads at the most, as REPPOST reads host files.
  LineReader(Handle handle, LineRules rules = kDefaultLineRules, bool retryReads = false);

  // Reads one line into `buffer` (room for `max` + 1 bytes). Returns the
  // number of bytes taken from the file: the line, and the NUL, LF or
  // Ctrl-Z that ended it; 0 only at the end of the file. A line of `max`
  // bytes or more comes back as its first `max` bytes, uncleaned, and the
  // rest is what the next call returns.
  int readLine(char* buffer, int max);

  // The first read that failed, 0 when none did: a failed read ends the
  // lines as the end of the file does, and only this tells them apart.
  Result error() const { return error_; }

  // True when the last line returned was ended by a Ctrl-Z.
  bool endedAtCtrlZ() const { return endedAtCtrlZ_; }

  // Drops what is buffered and moves the file to its start.
  void rewind();

 private:
  bool fill();

  Handle handle_;
  LineRules rules_;
  bool retryReads_;
  char buffer_[4096];
  uint32_t begin_ = 0;
  uint32_t end_ = 0;
  bool endedAtCtrlZ_ = false;
  Result error_ = rc::ok;
};

}  // namespace brv
