// QWK.MAP over arbitrary text: the lines (split at LF) are fed to the
// parser as REPPOST reads them, for the section of the BBS ID on the first
// line; then every kind of conference number is looked up: the answer is
// always a base index in 0 to 6655, and a value the parser accepts is one.
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "fuzz/quiet_console.h"
#include "reppost/conference_map.h"

namespace {

using brv::fuzz::check;
using brv::fuzz::piecesAtLf;

bool inRange(int32_t index) { return index >= 0 && index < brv::kBaseIndexCount; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  brv::fuzz::quietConsole();
  std::string text(reinterpret_cast<const char*>(data), size);
  if (text.find('\0') != std::string::npos) return 0;  // lines are C texts
  std::vector<std::string> all = piecesAtLf(text);
  auto map = std::make_unique<brv::ConferenceMap>();
  brv::ConferenceMapParser parser(map.get(), all[0]);
  for (size_t n = 1; n < all.size(); ++n) {
    std::string line = all[n].substr(0, 250);  // the reader's line limit
    std::string warning;
    brv::normaliseMapLine(line.c_str());
    int32_t value = -1;
    if (brv::parseBaseValue(line, &value))
      check(inRange(value), "an accepted value is a base index");
    if (parser.feed(line.c_str(), static_cast<int>(n), &warning) !=
        brv::ConferenceMapParser::Step::more)
      break;
  }
  for (uint32_t conference : {0u, 1u, 25u, 6655u, 6656u, 0x2000u, 0x20FFu, 0x7FFFu, 0x8000u,
                              0xFFFFu, static_cast<uint32_t>(size * 7919 % 65536)}) {
    bool replaced = false;
    uint16_t shown = 0;
    int16_t base =
        brv::lookupConference(*map, static_cast<uint16_t>(conference), &replaced, &shown);
    check(inRange(base), "a conference maps to a base index");
  }
  return 0;
}
