// brvdump --diff: what changed between two copies of one host file, record
// by record (matched by their number) and field by field.
#pragma once

#include <string>

#include "tools/host/brvdump/dump_output.h"

namespace brv::dump {

// A line naming both files and the counts, then each changed record with
// only its changed fields ("name: old -> new") and the bytes that changed
// where no field shows them ("bytes 17-18: 00 00 -> 01 02"), each added
// record whole and each removed record by its number; "no record changed"
// when none did.
std::string recordDiff(const DumpOutput& before, const DumpOutput& after);

}  // namespace brv::dump
