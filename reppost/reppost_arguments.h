// REPPOST's command line: brvsinit.x path, caller's user ID, optional BBS
// ID override; the banner and the syntax text.
#pragma once

#include "reppost/run_state.h"

namespace brv {

void printBanner();
void printSyntax();

// The ID argument: decimal digits only, at most 2147483647 (user IDs are
// signed 32-bit). False for anything else (a sign, a blank, a letter).
bool readCallerId(const char* argument, uint32_t* id);

// Takes the arguments into `setup`; prints the syntax text or the refusal
// and answers the exit code, or kGoOn.
int takeArguments(int argc, char** argv, RunSetup* setup);

}  // namespace brv
