// Finding an external program: a name with a directory or drive as named
// through the path translation (with and without ".exe" / ".com"), then by
// its bare name among the suite's own programs and stand-ins, then on PATH.
// A bare name is never looked up in the current directory; "cmd" and
// "cmd.exe" are this interpreter; a file that is neither a batch script nor
// a program this machine can start counts as absent.
#pragma once

#include <string>

namespace brv {

struct FoundProgram {
  std::string hostPath;      // Linux path to start
  bool batchScript = false;  // a .cmd / .bat file: run by this interpreter
  bool interpreter = false;  // the suite's own cmd: takes host paths itself
};

bool findProgram(const std::string& name, FoundProgram* found);

}  // namespace brv
