/*
 * Pairs one handle with a mark that says its writes may still hold an unreported error. write()
 * and writeAt() set the mark before they call, so a failed write counts too; close(), abandon(),
 * release() and a successful flush() clear it. Moves carry both fields over and leave the source
 * empty, so a descriptor has one object that closes it.
 */
#include "platform/owned_file.h"

#include <cassert>
#include <utility>

namespace brv {

OwnedFile::~OwnedFile() {
  assert(!(isOpen() && written_) && "a written file is closed by close(), abandon() or flush()");
  // only read, flushed, or its failure is already reported: the close tells nothing more
  if (handle_ != kNoFile) (void)closeFile(handle_);
}

OwnedFile::OwnedFile(OwnedFile&& other) noexcept
    : handle_(std::exchange(other.handle_, kNoFile)),
      written_(std::exchange(other.written_, false)) {}

OwnedFile& OwnedFile::operator=(OwnedFile&& other) noexcept {
  if (this != &other) {
    // the handle replaced follows the destructor's rule
    assert(!(isOpen() && written_) && "a written file is closed by close(), abandon() or flush()");
    if (handle_ != kNoFile) (void)closeFile(handle_);
    handle_ = std::exchange(other.handle_, kNoFile);
    written_ = std::exchange(other.written_, false);
  }
  return *this;
}

Result OwnedFile::open(const std::string& path, OpenKind kind, uint16_t* action) {
  return openFile(path, kind, receive(), action);
}

// Assigning an empty object runs the move assignment's check and close, and leaves kNoFile in the
// slot if the opener stores nothing.
Handle* OwnedFile::receive() {
  *this = OwnedFile();
  return &handle_;
}

Result OwnedFile::write(const void* buffer, uint32_t length, uint32_t* done) {
  written_ = true;
  return writeFile(handle_, buffer, length, done);
}

Result OwnedFile::writeAt(uint32_t offset, const void* buffer, uint32_t length, uint32_t* done) {
  written_ = true;
  return writeFileAt(handle_, offset, buffer, length, done);
}

Result OwnedFile::close() {
  if (handle_ == kNoFile) return rc::ok;
  written_ = false;
  // The handle is emptied before the call, so the destructor does not try a failed close again.
  return closeFile(std::exchange(handle_, kNoFile));
}

void OwnedFile::abandon() {
  written_ = false;
  // its failure is already reported: the close tells nothing more
  if (handle_ != kNoFile) (void)closeFile(std::exchange(handle_, kNoFile));
}

Result OwnedFile::flush() {
  if (handle_ == kNoFile) return rc::ok;
  Result result = flushFile(handle_);
  if (result == rc::ok) written_ = false;
  return result;
}

Handle OwnedFile::release() {
  written_ = false;
  return std::exchange(handle_, kNoFile);
}

}  // namespace brv
