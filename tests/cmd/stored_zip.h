// Writes small ZIP archives with stored (uncompressed) members, so that a
// test can hold member names Info-ZIP zip would never write ("../x").
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace brv::test {

using ZipMember = std::pair<std::string, std::string>;  // stored name, data

// The bytes of an archive holding `members` in order.
std::string storedZip(const std::vector<ZipMember>& members);

}  // namespace brv::test
