// Test helpers for the file operations: record bytes written into and read
// from the platform tests' temporary tree, and a capture of the console.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "lib/console.h"
#include "platform/test_tree.h"

namespace brv::testing {

inline void writeBytes(const TestTree& tree, const std::string& name,
                       const std::vector<uint8_t>& bytes) {
  tree.file(name, std::string(bytes.begin(), bytes.end()));
}

inline std::vector<uint8_t> readBytes(const TestTree& tree,
                                      const std::string& name) {
  std::ifstream in(tree.path(name), std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// Sends console output to a file for the life of the object.
class ConsoleCapture {
 public:
  ConsoleCapture() {
    char pattern[] = "/tmp/brv_console_XXXXXX";
    fd_ = mkstemp(pattern);
    file_ = pattern;
    previous_ = consoleHandle();
    setConsoleHandle(fd_);
  }
  ~ConsoleCapture() {
    setConsoleHandle(previous_);
    close(fd_);
    unlink(file_.c_str());
  }
  ConsoleCapture(const ConsoleCapture&) = delete;
  ConsoleCapture& operator=(const ConsoleCapture&) = delete;

  std::string text() const {
    std::ifstream in(file_, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

 private:
  std::string file_;
  int fd_ = -1;
  Handle previous_ = 1;
};

}  // namespace brv::testing
