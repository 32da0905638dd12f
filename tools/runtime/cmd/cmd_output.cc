/*
 * Writes by length, so zero bytes survive; printError flushes stdout first, keeping both streams
 * in order when they share a destination.
 */
#include "tools/runtime/cmd/cmd_output.h"

#include <cstdio>

namespace brv {

void printLine(const std::string& text) {
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fputs("\r\n", stdout);
}

void printError(const std::string& text) {
  std::fflush(stdout);
  std::fwrite(text.data(), 1, text.size(), stderr);
  std::fputs("\r\n", stderr);
  std::fflush(stderr);
}

}  // namespace brv
