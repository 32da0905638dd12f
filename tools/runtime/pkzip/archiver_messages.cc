#include "tools/runtime/pkzip/archiver_messages.h"

#include <cstdio>

#include "lib/shown_text.h"

namespace brv {

void printArchiverError(const std::string& program, const std::string& text) {
  std::fflush(stdout);
  // Messages name members and files as given: shown, never sent raw.
  std::fprintf(stderr, "%s: %s\r\n", program.c_str(), shownText(text).c_str());
}

}  // namespace brv
