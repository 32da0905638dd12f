// Helpers of the unit tests: a scratch directory, whole-file reads and
// writes, and the console redirected into a file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace brv::testing {

// A fresh directory below TMPDIR, removed with everything in it at the end.
class ScratchDir {
 public:
  ScratchDir();
  ~ScratchDir();
  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

std::string readBytes(const std::string& path);
void writeBytes(const std::string& path, const std::string& bytes);
bool pathExists(const std::string& path);

// Sends console output into a file for the life of the object.
class CapturedConsole {
 public:
  explicit CapturedConsole(const std::string& path);
  ~CapturedConsole();
  std::string text() const;

 private:
  std::string path_;
  int handle_;
  int previous_;
};

}  // namespace brv::testing
