// Helpers of the unit tests (compiled into the test binary only).
#include "fbasefix/test_support.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "lib/console.h"

namespace brv::testing {

ScratchDir::ScratchDir() {
  std::string pattern = std::filesystem::temp_directory_path().string() + "/fbasefix.XXXXXX";
  // mkdtemp overwrites the six X characters in place, so it needs a writable, NUL-terminated
  // buffer rather than the string's constant text.
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  path_ = mkdtemp(buffer.data());
}

ScratchDir::~ScratchDir() {
  // Passing an error code keeps remove_all from throwing out of the destructor; a failed removal
  // goes unreported.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

// A file that is missing or can't be opened reads as an empty string, the same as an empty file.
std::string readBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

void writeBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

bool pathExists(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0;
}

CapturedConsole::CapturedConsole(const std::string& path)
    : path_(path), handle_(open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC, 0644)),
      previous_(consoleHandle()) {
  setConsoleHandle(handle_);
}

CapturedConsole::~CapturedConsole() {
  // The earlier handle goes back first, so the console is never left pointing at a closed
  // descriptor.
  setConsoleHandle(previous_);
  close(handle_);
}

// Reading by path opens the file separately, which leaves the write position of handle_ alone.
std::string CapturedConsole::text() const { return readBytes(path_); }

}  // namespace brv::testing
