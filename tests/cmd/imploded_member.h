// A member in the implode method of old uploads, which libzip cannot
// unpack: literal bytes only, behind two complete Shannon-Fano trees (64
// codes of 6 bits each for lengths and distances), 4 KiB dictionary.
#pragma once

#include <string>

#include "tests/cmd/stored_zip.h"

namespace brv::testing {

RawMember implodedMember(const std::string& name, const std::string& text);

}  // namespace brv::testing
