// The interpreter's own command line: "cmd /c <command text>" runs one
// command line (a batch script when it names one); "cmd script.cmd" runs the
// script; "cmd" alone reads command lines from its standard input.
#pragma once

#include <string>
#include <vector>

namespace brv {

struct Invocation {
  bool fromStandardInput = false;
  std::string commandText;
  // "cmd script.cmd": the script file the caller named, taken as a path (a
  // command line's bare name is never looked up in the current directory).
  std::string scriptFile;
};

// `arguments` are argv[1..]. Several words after "/c" are joined with
// blanks, and a word that holds a blank is put back in double quotes, so
// that "cmd /c copy "a b" c" means what "cmd /c 'copy "a b" c'" means.
Invocation parseInvocation(const std::vector<std::string>& arguments);

}  // namespace brv
