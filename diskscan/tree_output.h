// Reads the tree command's output: every line that, with its blanks removed
// and upper-cased, begins with "PATH:" names one directory below the root.
#pragma once

namespace brv {

inline constexpr int kTreeLineLength = 200;

// Cleans `line` in place (blanks removed, upper case) and returns the
// directory's path from the root ("\DIR\SUB"), or nullptr when the line
// names no directory.
const char* treeDirectory(char* line);

}  // namespace brv
