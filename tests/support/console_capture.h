// The suite's console sent into a scratch file for the life of the object,
// and put back to where it wrote before.
#pragma once

#include <string>

namespace brv::testing {

class ConsoleCapture {
 public:
  ConsoleCapture();
  ~ConsoleCapture();
  ConsoleCapture(const ConsoleCapture&) = delete;
  ConsoleCapture& operator=(const ConsoleCapture&) = delete;

  // Everything written to the console so far.
  std::string text() const;

 private:
  std::string file_;
  int handle_ = -1;
  int previous_ = 1;
};

}  // namespace brv::testing
