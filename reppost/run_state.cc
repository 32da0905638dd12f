#include "reppost/run_state.h"

#include <cctype>

#include "lib/file_access.h"

namespace brv {

char RunState::accountType() const {
  return static_cast<char>(std::toupper(static_cast<unsigned char>(caller.accountType)));
}

bool RunState::ordinaryCaller() const {
  char type = accountType();
  return type == 'U' || type == 'M';
}

std::string RunState::packetPath(const std::string& name) const {
  return joinPath(system.pkt_dir(), name);
}

}  // namespace brv
