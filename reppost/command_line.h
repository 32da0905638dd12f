// REPPOST's command line: brvsinit.x path, caller's user ID, optional BBS
// ID override; the banner and the syntax text.
#pragma once

#include "reppost/run_state.h"

namespace brv {

void printBanner();
void printSyntax();

// The ID argument as the host read it: signed 32-bit decimal, leading
// blanks and a sign allowed, letters read as 0.
int32_t readCallerId(const char* argument);

// Takes the arguments into `run`; prints the syntax text or the refusal
// and answers the exit code, or kGoOn.
int takeArguments(int argc, char** argv, RunState* run);

}  // namespace brv
