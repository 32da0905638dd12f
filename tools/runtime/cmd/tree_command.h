// "tree [L:]": one line "Path: \DIR\SUB" for every directory below the
// root of drive L (or of the current drive), depth first, names in byte
// order. A heading line comes first and "No subdirectories exist" stands in
// for an empty tree, so that the output is never empty: the drive lister
// lists the root's files only when the tree output has a line.
#pragma once

#include <string>
#include <vector>

namespace brv {

int runTree(const std::vector<std::string>& arguments);

}  // namespace brv
