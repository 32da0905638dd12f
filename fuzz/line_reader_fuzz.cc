// The buffered line reader against the host's reader of one byte per read:
// the same lines, counts and Ctrl-Z ends for every rule set and line limit,
// and the same first line again after rewind(). Input: one byte of rules,
// three line limits used in turn, then the file (run with a -max_len
// beyond the reader's 4096-byte buffer, so that lines cross refills).
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "lib/line_reader.h"
#include "platform/files.h"

namespace {

using brv::fuzz::check;

constexpr char kCtrlZ = 26;

struct Line {
  std::string text;
  int count;
  bool ctrlZ;
  bool operator==(const Line&) const = default;
};

// The host's reader, one byte at a time; over the file's bytes in memory,
// which is what one-byte reads of the file give, and much faster.
class OneByteReader {
 public:
  OneByteReader(const uint8_t* data, size_t size) : data_(data), size_(size) {}

  Line readLine(int max, brv::LineRules rules) {
    std::vector<char> buffer(max + 1);
    for (int i = 0; i < max; ++i) {
      bool got = at_ < size_;
      buffer[i] = got ? static_cast<char>(data_[at_++]) : '\0';
      if (!got || buffer[i] == '\0' || buffer[i] == '\n' || buffer[i] == kCtrlZ) {
        bool ctrlZ = got && buffer[i] == kCtrlZ;
        buffer[i] = '\0';
        brv::cleanLine(buffer.data(), rules);
        return {buffer.data(), i + (got ? 1 : 0), ctrlZ};
      }
    }
    buffer[max] = '\0';
    return {buffer.data(), max, false};
  }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t at_ = 0;
};

Line bufferedReadLine(brv::LineReader& reader, int max) {
  std::vector<char> buffer(max + 1, 'x');
  int count = reader.readLine(buffer.data(), max);
  return {buffer.data(), count, reader.endedAtCtrlZ()};
}

brv::Handle openInput(const std::string& path) {
  brv::Handle handle = brv::kNoFile;
  if (brv::openFile(path, brv::readExisting, &handle) != brv::rc::ok) abort();
  return handle;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 4) return 0;
  brv::LineRules rules{.tabsToBlanks = (data[0] & 1) != 0, .cutAtCtrlZ = (data[0] & 2) != 0};
  // Callers always give room for at least one character.
  const int maxima[3] = {data[1] % 100 + 1, data[2] % 300 + 1, data[3] + 1};
  std::string path = brv::fuzz::writeScratchFile("lines.txt", data + 4, size - 4);
  OneByteReader single(data + 4, size - 4);
  brv::Handle buffered = openInput(path);
  brv::LineReader reader(buffered, rules, (data[0] & 4) != 0);
  Line first;
  for (int n = 0;; ++n) {
    int max = maxima[n % 3];
    Line expected = single.readLine(max, rules);
    Line actual = bufferedReadLine(reader, max);
    check(actual == expected, "the same line as the one-byte reader");
    if (n == 0) first = actual;
    if (expected.count == 0) break;
  }
  reader.rewind();
  check(bufferedReadLine(reader, maxima[0]) == first, "rewind() starts again at the first line");
  (void)brv::closeFile(buffered);  // the file was only read
  return 0;
}
