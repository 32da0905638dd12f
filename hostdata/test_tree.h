// A temporary host directory for the tests of the file operations, and a
// capture of what they print on the console.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "lib/console.h"

namespace brv::testing {

// Owns one freshly made directory per object and removes the whole tree at the end of its life.
// Names given to its methods are taken below that root.
class TestTree {
 public:
  TestTree() {
    // mkdtemp writes the chosen name over the six X characters, so the pattern has to be a
    // writable array.
    char pattern[] = "/tmp/brv_hostdata_XXXXXX";
    root_ = mkdtemp(pattern);
  }
  ~TestTree() { std::filesystem::remove_all(root_); }
  // A second owner of the same root would find its files removed as soon as the first one was
  // destroyed.
  TestTree(const TestTree&) = delete;
  TestTree& operator=(const TestTree&) = delete;

  const std::string& root() const { return root_; }
  std::string path(const std::string& name) const { return root_ + "/" + name; }

  void write(const std::string& name, const std::vector<uint8_t>& bytes) const {
    // An output stream creates no directories, so for "a/b.key" the directory "a" must exist
    // first.
    std::filesystem::create_directories(
        std::filesystem::path(path(name)).parent_path());
    std::ofstream out(path(name), std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
  }
  std::vector<uint8_t> read(const std::string& name) const {
    std::ifstream in(path(name), std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
  }
  void makeDirectory(const std::string& name) const {
    std::filesystem::create_directories(path(name));
  }

 private:
  std::string root_;
};

// Sends console output to a file for the life of the object.
class ConsoleCapture {
 public:
  ConsoleCapture() {
    char pattern[] = "/tmp/brv_console_XXXXXX";
    int fd = mkstemp(pattern);
    file_ = pattern;
    // The earlier handle is fetched before the switch, because the destructor has to put it back.
    previous_ = consoleHandle();
    setConsoleHandle(fd);
    fd_ = fd;
  }
  ~ConsoleCapture() {
    // The console gets its old handle back before the file is closed, so that it is never left on
    // a closed descriptor.
    setConsoleHandle(previous_);
    close(fd_);
    std::filesystem::remove(file_);
  }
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
