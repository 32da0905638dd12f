// Whole files on Linux paths for test fixtures: written in one go (made
// anew), read in one go (empty when the file cannot be read).
#pragma once

#include <fstream>
#include <iterator>
#include <string>

namespace brv::testing {

inline void writeWholeFile(const std::string& path, const std::string& data) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << data;
}

inline std::string readWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in),
                     std::istreambuf_iterator<char>());
}

}  // namespace brv::testing
