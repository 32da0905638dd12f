#include "lib/line_reader.h"

#include "lib/file_access.h"

namespace brv {

namespace {

constexpr char kCtrlZ = 26;

bool endsLine(char character) {
  return character == '\0' || character == '\n' || character == kCtrlZ;
}

}  // namespace

LineReader::LineReader(Handle handle, LineRules rules, bool retryReads)
    : handle_(handle), rules_(rules), retryReads_(retryReads) {}

// A failed read counts as the end of the file, as a one-byte read that
// brought nothing did.
bool LineReader::fill() {
  uint32_t done = 0;
  Result result = retryReads_ ? readWithRetry(handle_, buffer_, sizeof buffer_, &done)
                              : readFile(handle_, buffer_, sizeof buffer_, &done);
  begin_ = 0;
  end_ = result == rc::ok ? done : 0;
  if (result != rc::ok && error_ == rc::ok) error_ = result;
  return end_ > 0;
}

int LineReader::readLine(char* buffer, int max) {
  if (max <= 0) {
    buffer[0] = '\0';
    return 0;
  }
  int count = 0;
  endedAtCtrlZ_ = false;
  for (int i = 0; i < max; ++i) {
    if (begin_ == end_ && !fill()) {
      buffer[i] = '\0';
      cleanLine(buffer, rules_);
      return count;
    }
    buffer[i] = buffer_[begin_++];
    ++count;
    if (endsLine(buffer[i])) {
      endedAtCtrlZ_ = buffer[i] == kCtrlZ;
      buffer[i] = '\0';
      cleanLine(buffer, rules_);
      return count;
    }
  }
  buffer[max] = '\0';  // a long line's first part comes back uncleaned
  return max;
}

void LineReader::rewind() {
  begin_ = 0;
  end_ = 0;
  endedAtCtrlZ_ = false;
  (void)seekFile(handle_, 0, 0);  // seeking an open file to its start cannot fail
}

}  // namespace brv
