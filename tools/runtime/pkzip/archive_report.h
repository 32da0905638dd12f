// pkunzip2's -v (a table of the members) and -t (every member unpacked and
// its CRC checked, nothing written).
#pragma once

#include <string>
#include <vector>

#include "tools/runtime/archive/zip_file.h"

namespace brv {

void listMembers(const std::string& archive, const std::vector<ZipEntry>& members);

// The exit code: 0 when every member is sound, 1 when an encrypted one was
// left untested, 2 when one is damaged.
int testMembers(ZipFile& zip, const std::string& archive, const std::vector<ZipEntry>& members);

}  // namespace brv
