// The buffered line reader against the host's reader of one byte per read:
// the same lines, counts and Ctrl-Z ends for every rule set and line limit,
// and the same first line again after rewind(). Input: one byte of rules,
// three line limits used in turn, then the file.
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

Line oneByteReadLine(brv::Handle handle, int max, brv::LineRules rules) {
  std::vector<char> buffer(max + 1);
  for (int i = 0; i < max; ++i) {
    uint32_t done = 0;
    brv::readFile(handle, &buffer[i], 1, &done);
    if (done == 0 || buffer[i] == '\0' || buffer[i] == '\n' ||
        buffer[i] == kCtrlZ) {
      bool ctrlZ = done == 1 && buffer[i] == kCtrlZ;
      buffer[i] = '\0';
      brv::cleanLine(buffer.data(), rules);
      return {buffer.data(), i + static_cast<int>(done), ctrlZ};
    }
  }
  buffer[max] = '\0';
  return {buffer.data(), max, false};
}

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
  brv::LineRules rules{(data[0] & 1) != 0, (data[0] & 2) != 0};
  // Callers always give room for at least one character.
  const int maxima[3] = {data[1] % 100 + 1, data[2] % 300 + 1, data[3] + 1};
  std::string path = brv::fuzz::writeScratchFile("lines.txt", data + 4,
                                                 size - 4);
  brv::Handle single = openInput(path);
  brv::Handle buffered = openInput(path);
  brv::LineReader reader(buffered, rules, (data[0] & 4) != 0);
  Line first;
  for (int n = 0;; ++n) {
    int max = maxima[n % 3];
    Line expected = oneByteReadLine(single, max, rules);
    Line actual = bufferedReadLine(reader, max);
    check(actual == expected, "the same line as the one-byte reader");
    if (n == 0) first = actual;
    if (expected.count == 0) break;
  }
  reader.rewind();
  check(bufferedReadLine(reader, maxima[0]) == first,
        "rewind() starts again at the first line");
  brv::closeFile(single);
  brv::closeFile(buffered);
  return 0;
}
