/*
 * Runs sample tree lines through treeDirectory, covering blanks, letter case and lines that name
 * no directory.
 */
#include "diskscan/tree_output.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace brv {
namespace {

// Copies the text because treeDirectory changes its argument; samples must stay within 200
// characters. "(none)" stands for nullptr.
std::string directoryOf(const char* text) {
  char line[kTreeLineLength + 1];
  std::strcpy(line, text);
  const char* directory = treeDirectory(line);
  return directory == nullptr ? "(none)" : directory;
}

TEST(TreeOutput, PathLines) {
  EXPECT_EQ(directoryOf("Path: \\DIR\\SUB"), "\\DIR\\SUB");
  EXPECT_EQ(directoryOf("  path : \\my dir\\sub"), "\\MYDIR\\SUB");
  EXPECT_EQ(directoryOf("PATH:\\"), "\\");
  EXPECT_EQ(directoryOf("Directory PATH listing"), "(none)");
  EXPECT_EQ(directoryOf(""), "(none)");
  EXPECT_EQ(directoryOf("Subdirectories: None"), "(none)");
}

}  // namespace
}  // namespace brv
