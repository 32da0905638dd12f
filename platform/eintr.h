// Retrying a system call that a signal interrupted. Internal to platform/.
#pragma once

#include <cerrno>

namespace brv {

// Calls `call` again while it fails with EINTR. Never use it for close():
// a close that reports EINTR has already released the descriptor.
template <typename Call>
auto retryOnInterrupt(Call call) {
  auto value = call();
  while (value == -1 && errno == EINTR) value = call();
  return value;
}

}  // namespace brv
