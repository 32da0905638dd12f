// Test helpers for the file operations: record bytes written into and read
// from the platform tests' temporary tree.
#pragma once

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/test_tree.h"

namespace brv::testing {

inline void writeBytes(const TestTree& tree, const std::string& name,
                       const std::vector<uint8_t>& bytes) {
  tree.file(name, std::string(bytes.begin(), bytes.end()));
}

inline std::vector<uint8_t> readBytes(const TestTree& tree, const std::string& name) {
  std::ifstream in(tree.path(name), std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

}  // namespace brv::testing
