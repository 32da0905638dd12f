// What happens when SIGINT, SIGTERM or SIGHUP stops a program: each action
// registered here runs, the latest first, and then the signal ends the
// program with its default action, so that the exit code shows it.
#pragma once

#include <string>

namespace brv {

// Registers `action` (it gets the signal number and must be
// async-signal-safe); registering one twice keeps one. Installs the handler
// on each of the three signals whose action is still the default: a signal
// the program or its caller ignores stays ignored. False when the table of
// actions is full.
bool runOnStopSignal(void (*action)(int signalNumber));

// Makes a stop signal remove the file at `path` (a host path, translated
// now); an empty path forgets it. One file at a time.
void removeOnStopSignal(const std::string& path);

}  // namespace brv
