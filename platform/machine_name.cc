/*
 * Leaves the last byte of a zeroed buffer out of gethostname's reach, so the name stays
 * terminated.
 */
#include "platform/machine_name.h"

#include <unistd.h>

namespace brv {

std::string machineName() {
  char name[256] = {};
  if (gethostname(name, sizeof name - 1) != 0 || name[0] == 0) return "machine";
  return name;
}

long processNumber() { return static_cast<long>(getpid()); }

}  // namespace brv
