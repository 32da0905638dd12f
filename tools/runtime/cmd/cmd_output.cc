#include "tools/runtime/cmd/cmd_output.h"

#include <cstdio>

#include "lib/shown_text.h"

namespace brv {

void printLine(const std::string& text) {
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fputs("\r\n", stdout);
}

// Error lines name files and commands as given: shown, never sent raw.
void printError(const std::string& text) {
  std::fflush(stdout);
  std::string shown = shownText(text);
  std::fwrite(shown.data(), 1, shown.size(), stderr);
  std::fputs("\r\n", stderr);
  std::fflush(stderr);
}

}  // namespace brv
