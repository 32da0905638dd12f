// The two options every program and tool of the suite answers before its own
// command line: --help (its usage on standard output) and --version (its name
// and the suite's version). Either ends the program with exit code 0.
#pragma once

namespace brv {

// True when the first argument is --help or --version; the answer is then
// written and the caller returns 0. Any other command line is left alone.
bool answeredStandardOption(int argc, char** argv, const char* name, const char* usage);

// The suite's version, as the build sets it.
const char* suiteVersion();

}  // namespace brv
