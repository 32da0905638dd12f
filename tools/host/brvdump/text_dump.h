// Message text files, plain or scrambled.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "tools/host/brvdump/dump_output.h"

namespace brv::dump {

// The text key that turns the last two bytes of a scrambled file into
// CR LF; none when no key does.
std::optional<uint8_t> guessTextKey(const std::vector<uint8_t>& bytes);

// Shows the file's lines, unscrambled; false when it is scrambled and its
// key is unknown.
bool dumpMessageText(const std::vector<uint8_t>& bytes, std::optional<uint32_t> serialNumber,
                     DumpOutput* out);

}  // namespace brv::dump
