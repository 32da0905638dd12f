// The text file name a message gets when its name is made at a moment (the
// tree's runs have TZ=UTC).
#pragma once

#include <ctime>
#include <string>

namespace brv::test {

std::string textFileNameAt(char baseLetter, std::time_t at);

}  // namespace brv::test
