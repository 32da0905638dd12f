// FBASEFIX: maintains every file base of the host in one run.
#pragma once

namespace brv {

// The whole program: banner, command line, SystemRecord, log and report,
// every data file. Returns the exit code (0 after a complete run, 1 after
// an error stop).
int runFbasefix(int argc, char** argv);

}  // namespace brv
