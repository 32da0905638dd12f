// Unit test fixtures: a temporary session directory that the test works
// in (the editor opens its files by bare name), and console capture.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "lib/console.h"
#include "platform/files.h"

namespace brv::testing {

class SessionDir {
 public:
  SessionDir() {
    char pattern[] = "/tmp/brv_arealink.XXXXXX";
    path_ = mkdtemp(pattern);
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(path_);
  }
  ~SessionDir() {
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(path_);
  }
  SessionDir(const SessionDir&) = delete;
  SessionDir& operator=(const SessionDir&) = delete;

  std::string file(const std::string& name) const { return path_ + "/" + name; }
  void write(const std::string& name, const std::string& bytes) const {
    std::ofstream(file(name), std::ios::binary | std::ios::trunc) << bytes;
  }
  std::string read(const std::string& name) const {
    std::ifstream in(file(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

 private:
  std::string path_;
  std::filesystem::path previous_;
};

// Sends console output to a file for the life of the object.
class ConsoleCapture {
 public:
  explicit ConsoleCapture(const SessionDir& dir) : dir_(dir) {
    // a failed open shows in the captured text
    (void)openFile(dir.file(".console"), privateReplace, &handle_);
    setConsoleHandle(handle_);
  }
  ~ConsoleCapture() {
    setConsoleHandle(1);
    (void)closeFile(handle_);  // a close in a test's cleanup checks nothing
  }
  std::string text() const { return dir_.read(".console"); }

 private:
  const SessionDir& dir_;
  Handle handle_ = kNoFile;
};

}  // namespace brv::testing
