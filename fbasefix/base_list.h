// The data files of one run: base 0's FILE.DAT in ses_dir, then the data
// file of every active extended base of filebase.brv whose upper-cased path
// no lower base already names. A data file shared by several bases is thus
// processed once, under the lowest of their numbers.
#pragma once

#include <array>
#include <string>

#include "hostdata/system_record.h"

namespace brv {

inline constexpr int kBaseSlots = 256;
// Slot k: the upper-cased data file path of base k, or empty.
using BaseList = std::array<std::string, kBaseSlots>;

// Fills `list`. When filebase.brv exists but cannot be opened or read,
// prints "Error %u opening \"%s\"" (or reading) and returns false: the
// caller ends with exit code 1. Records missing at the end of a short
// filebase.brv are inactive bases.
[[nodiscard]] bool buildBaseList(const SystemRecord& system, BaseList* list);

}  // namespace brv
