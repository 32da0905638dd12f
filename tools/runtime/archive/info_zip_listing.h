// The member names Info-ZIP unzip finds in an archive's central directory
// (unzip -Z1), for naming the members of an archive libzip refuses as
// damaged: they are shown in a message, never used as a path.
#pragma once

#include <string>
#include <vector>

namespace brv {

// Empty when unzip is missing or finds none; directories left out.
std::vector<std::string> memberNamesByInfoZip(const std::string& linuxArchive);

}  // namespace brv
