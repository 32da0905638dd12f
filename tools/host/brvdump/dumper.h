// Turns the bytes of one host file into brvdump's records.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tools/host/brvdump/dump_output.h"
#include "tools/host/brvdump/host_file_kind.h"

namespace brv::dump {

struct DumpOptions {
  // The system serial number whose text key unscrambles message texts;
  // without it the key is found from the CR LF that ends the last line.
  std::optional<uint32_t> serialNumber;
};

// Writes the file's records to `out`. False (after a note) when the file
// cannot be shown: a scrambled message text whose key is not known.
bool dumpFile(const std::vector<uint8_t>& bytes, FileKind kind, const DumpOptions& options,
              DumpOutput* out);

}  // namespace brv::dump
