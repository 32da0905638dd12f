/*
 * Prints errors to stderr, flushing stdout first so both streams keep their order.
 */
#include "tools/runtime/pkzip/archiver_messages.h"

#include <cstdio>

namespace brv {

void printArchiverError(const std::string& program, const std::string& text) {
  std::fflush(stdout);
  std::fprintf(stderr, "%s: %s\r\n", program.c_str(), text.c_str());
}

}  // namespace brv
