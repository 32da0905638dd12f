// What the fuzz targets share: a scratch directory for the one process, a
// file written from the input, and a stop that libFuzzer reports.
#pragma once

#include <stdio.h>
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace brv::fuzz {

// A directory that lives as long as the process (removed at its end), in
// memory where the machine has /dev/shm: a file rewritten per input on a
// disk file system is flushed at each close, ten times slower. The name is
// kept on the heap for good, so the exit handler still has it.
inline const std::string& scratchDirectory() {
  static const std::string* path = [] {
    const char* tmp = getenv("TMPDIR");
    std::string pattern = "/dev/shm/brvfuzz.XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) {
      pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/brvfuzz.XXXXXX";
      if (mkdtemp(pattern.data()) == nullptr) abort();
    }
    atexit([] { std::filesystem::remove_all(scratchDirectory()); });
    return new std::string(pattern);
  }();
  return *path;
}

// Writes `size` bytes to `name` in the scratch directory; returns its path.
inline std::string writeScratchFile(const std::string& name, const uint8_t* data, size_t size) {
  std::string path = scratchDirectory() + "/" + name;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  if (!out.flush()) abort();
  return path;
}

// A property that does not hold: say which and stop, so that libFuzzer
// keeps the input as a crash.
[[noreturn]] inline void failed(const char* what) {
  fprintf(stderr, "fuzz property failed: %s\n", what);
  abort();
}

inline void check(bool holds, const char* what) {
  if (!holds) failed(what);
}

// The input cut at every LF, the piece after the last one included (so a
// text of n LFs gives n + 1 pieces, empty ones too).
inline std::vector<std::string> piecesAtLf(const std::string& text) {
  std::vector<std::string> pieces;
  size_t start = 0;
  for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    pieces.push_back(text.substr(start, end - start));
  pieces.push_back(text.substr(start));
  return pieces;
}

}  // namespace brv::fuzz
