// Commands run through the command interpreter.
#pragma once

#include <string>

#include "platform/process.h"

namespace brv {

// Runs `command` through the command interpreter (COMSPEC, else the suite's
// own cmd) as "/c <command>" and waits. Returns its exit code, -1 when the
// interpreter cannot be started. `limits` bound the interpreter and what it
// starts (a command that unpacks outside input).
int runCommand(const std::string& command, const ChildLimits& limits = {});

}  // namespace brv
