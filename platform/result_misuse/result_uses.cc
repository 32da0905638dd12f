// Compiled by the tests only, once per case: every misuse of a result must
// fail the build, and the accepted forms (no case named) must build.
#include <cstdio>

#include "platform/result.h"

namespace brv {

Result answer();

void use() {
#if defined(DROPPED)
  answer();
#elif defined(TAKEN_AS_NUMBER)
  int code = answer();
  (void)code;
#elif defined(MADE_FROM_NUMBER)
  Result result = 2;
  (void)result;
#elif defined(COMPARED_TO_NUMBER)
  if (answer() == 0) return;
#elif defined(TESTED_AS_TRUTH)
  if (answer()) return;
#elif defined(PRINTED_WHOLE)
  std::printf("%u", answer());
#else
  (void)answer();  // a deliberate drop
  const Result result = answer();
  std::printf("%u\n", result.code());
  if (result == rc::ok || result != rc::diskFull) return;
#endif
}

}  // namespace brv
