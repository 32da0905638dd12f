/*
 * Reads the environment on the first call and keeps the answer.
 */
#include "lib/screen_setting.h"

#include <string>

#include "platform/drives.h"

namespace brv {

bool screenOutput() {
  static const bool wanted = environmentValue("BRV_NOSCREEN") != "1";
  return wanted;
}

}  // namespace brv
