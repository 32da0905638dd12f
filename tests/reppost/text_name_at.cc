/*
 * Breaks the moment down as UTC, then lets textFileName build the name from that date.
 */
#include "tests/reppost/text_name_at.h"

#include "hostdata/message_text.h"
#include "platform/clock.h"

namespace brv::testing {

std::string textFileNameAt(char baseLetter, std::time_t at) {
  std::tm moment;
  gmtime_r(&at, &moment);
  return textFileName(baseLetter, dateTimeOf(moment));
}

}  // namespace brv::testing
