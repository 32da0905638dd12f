// brvdump's readers over arbitrary file contents: every file kind, text and
// JSON lines. A JSON dump is lines of valid UTF-8 with no raw control
// character, a text dump lines of printable ASCII, whatever bytes the file
// held. Input: one byte that picks the kind, the format and a serial
// number or none; a file name up to the first NUL (at most 40 bytes) for
// the name test; then the file.
#include <cstring>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "tools/host/brvdump/dumper.h"
#include "tools/host/brvdump/host_file_kind.h"

namespace {

using brv::fuzz::check;
using namespace brv::dump;

// Valid UTF-8, and no byte below 0x20 but the LF that ends each line.
bool cleanJsonLines(const std::string& text) {
  for (size_t i = 0; i < text.size();) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    size_t length = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (length == 0 || i + length > text.size()) return false;
    if (c < 0x20 && c != '\n') return false;
    for (size_t k = 1; k < length; ++k) {
      if ((static_cast<unsigned char>(text[i + k]) >> 6) != 2) return false;
    }
    i += length;
  }
  return text.empty() || text.back() == '\n';
}

// Text output shows every host byte outside printable ASCII as \xNN.
bool printableLines(const std::string& text) {
  for (char c : text) {
    if (c != '\n' && (c < 0x20 || c > 0x7e)) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  int kindCount = 0;
  const KindInfo* kinds = allKinds(&kindCount);
  const KindInfo& info = kinds[data[0] % kindCount];
  bool json = (data[0] & 0x20) != 0;
  const char* rest = reinterpret_cast<const char*>(data + 1);
  size_t restSize = size - 1;
  const void* nul = std::memchr(rest, 0, restSize < 41 ? restSize : 41);
  if (nul != nullptr) {
    std::string name(rest, static_cast<const char*>(nul) - rest);
    kindFromFileName(name);
    kindFromTypeName(name);
    restSize -= name.size() + 1;
    rest += name.size() + 1;
  }
  std::vector<uint8_t> bytes(rest, rest + restSize);
  DumpOptions options;
  if (data[0] & 0x40) options.serialNumber = 1000u * data[0] + restSize;
  DumpOutput out(json ? Format::json : Format::text, "F.DAT", info.typeName);
  dumpFile(bytes, info.kind, options, &out);
  if (json) {
    check(cleanJsonLines(out.text()), "JSON lines stay clean UTF-8");
  } else {
    check(printableLines(out.text()), "text lines stay printable ASCII");
  }
  return 0;
}
