// QWK message files: the packet header block, then each message's header
// block and its text blocks.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/host/brvdump/dump_output.h"

namespace brv::dump {

// The block count of a header: its decimal digits, blanks ignored; 0 when
// it holds anything else.
uint32_t qwkBlockCount(const std::string& field);

void dumpQwkFile(const std::vector<uint8_t>& bytes, DumpOutput* out);

}  // namespace brv::dump
