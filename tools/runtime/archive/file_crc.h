// The CRC-32 (as ZIP stores it) and size of a file's contents.
#pragma once

#include <cstdint>
#include <string>

#include "platform/result.h"

namespace brv {

Result fileCrc(const std::string& path, uint32_t* crc, uint64_t* size);

}  // namespace brv
