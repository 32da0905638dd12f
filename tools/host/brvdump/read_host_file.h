// Reads a whole host file (a host or a DOS path) through the platform layer.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/result.h"

namespace brv::dump {

Result readHostFile(const std::string& path, std::vector<uint8_t>* bytes);

}  // namespace brv::dump
