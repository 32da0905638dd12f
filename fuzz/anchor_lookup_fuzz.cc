// AREALINK's read of ANCHOR.BRV over arbitrary text: looking systems up by
// serial number (those the file's own lines begin with, and some others)
// gives a description, a default base and a listing line without reading
// past the file, and every line handed to a visitor fits the reader's line.
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "arealink/remote_systems.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/quiet_console.h"

namespace {

using brv::fuzz::check;

// The numbers that begin the input's lines (after blanks), as serials.
std::vector<uint32_t> serialsIn(const std::string& text) {
  std::vector<uint32_t> serials{0, 1, 4294967295u};
  size_t start = 0;
  while (start < text.size() && serials.size() < 8) {
    size_t first = text.find_first_not_of(" \t", start);
    if (first == std::string::npos) break;
    serials.push_back(static_cast<uint32_t>(std::strtoul(text.c_str() + first, nullptr, 10)));
    size_t end = text.find('\n', first);
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return serials;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  brv::fuzz::quietConsole();
  std::string text(reinterpret_cast<const char*>(data), size);
  std::string path = brv::fuzz::writeScratchFile("ANCHOR.BRV", data, size);
  brv::RemoteSystemList list(path);
  check(list.available(), "the list opens");
  for (uint32_t serial : serialsIn(text.substr(0, text.find('\0')))) {
    list.description(serial);
    list.defaultBase(serial);
    list.listingLine(serial);
  }
  int lines = 0;
  list.forEachLine([&lines](const char* line) {
    check(std::strlen(line) <= 101, "a line fits the reader's limit");
    return ++lines < 1000;
  });
  return 0;
}
