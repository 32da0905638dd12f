/*
 * Creates a uniquely named file, hands out its descriptor for writing, reads the content back
 * through that same descriptor, and closes and unlinks it on destruction.
 */
#include "platform/temporary_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

#include "platform/drives.h"

namespace brv {

TemporaryFile::~TemporaryFile() {
  if (handle_ != kNoFile) close(handle_);
  if (!path_.empty()) unlink(path_.c_str());
}

Result TemporaryFile::create() {
  std::string directory = environmentValue("TMPDIR");
  if (directory.empty()) directory = "/tmp";
  std::string pattern = directory + "/brv-XXXXXX";
  // mkostemp writes the chosen name over the X's, so it needs a writable, NUL-terminated copy.
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  int fd = mkostemp(name.data(), O_CLOEXEC);
  if (fd < 0) return resultFromErrno(errno);
  handle_ = fd;
  path_ = name.data();
  return rc::ok;
}

Result TemporaryFile::readAll(std::string* text) {
  text->clear();
  // Writing through the same descriptor leaves the offset at the end; without the rewind nothing
  // would be read.
  if (lseek(handle_, 0, SEEK_SET) < 0) return resultFromErrno(errno);
  char buffer[4096];
  for (;;) {
    ssize_t got = read(handle_, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return resultFromErrno(errno);
    if (got == 0) return rc::ok;
    text->append(buffer, static_cast<size_t>(got));
  }
}

}  // namespace brv
