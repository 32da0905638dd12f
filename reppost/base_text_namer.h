// New text file names for a run, remembered per base letter: messages to
// A, B and A within one second never share a name, whatever came between.
#pragma once

#include <string>

namespace brv {

class BaseTextNamer {
 public:
  // A name for base `letter` that differs from the last one made for it;
  // waits in steps of 200 ms until the clock gives one.
  std::string next(char letter);

 private:
  std::string last_[27];  // A to Z, and one slot for anything else
};

}  // namespace brv
