// Holding the stop signals (SIGINT, SIGTERM, SIGHUP) back for as long as the
// object lives: while a table their handler reads changes, or while a child
// is started and recorded. Internal to platform/.
#pragma once

#include <signal.h>

namespace brv {

class StopSignalsHeld {
 public:
  StopSignalsHeld();
  ~StopSignalsHeld();
  StopSignalsHeld(const StopSignalsHeld&) = delete;
  StopSignalsHeld& operator=(const StopSignalsHeld&) = delete;

 private:
  sigset_t saved_;
};

}  // namespace brv
