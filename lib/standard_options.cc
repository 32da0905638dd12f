/*
 * Answers --help and --version on standard output, looking at the first argument only;
 * suiteVersion hands out the same constant that --version prints.
 */
#include "lib/standard_options.h"

#include <cstdio>
#include <cstring>

#include "suite_version.h"

namespace brv {

const char* suiteVersion() { return kSuiteVersion; }

bool answeredStandardOption(int argc, char** argv, const char* name, const char* usage) {
  if (argc < 2) return false;
  if (std::strcmp(argv[1], "--help") == 0) {
    std::fputs(usage, stdout);
    std::fputs("\n--help shows this text, --version the suite's version.\n", stdout);
  } else if (std::strcmp(argv[1], "--version") == 0) {
    std::printf("%s (%s) %s\n", name, kSuiteName, kSuiteVersion);
  } else {
    return false;
  }
  // Pushes the answer out now instead of leaving it in stdio's buffer.
  std::fflush(stdout);
  return true;
}

}  // namespace brv
