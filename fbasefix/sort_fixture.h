// Data files for the sort tests: random records whose dates repeat often
// and include empty, malformed and pre-1950 dates.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "fbasefix/record_image.h"

namespace brv::testing {

enum class DateOrder { random, ascending, descending };

// `count` records; record i has position byte i and a date from a pool of
// `distinctDates` (plus the odd empty or malformed one).
std::vector<RecordImage> makeRecords(uint32_t count, uint32_t distinctDates, DateOrder order,
                                     uint32_t seed);

std::string fileBytes(const std::vector<RecordImage>& records);

// `count` records whose dates take `distinctDates` values in turn, oldest
// first (record i has the (i mod distinctDates)-th): with about sqrt(count)
// values, the shape that moves records of equal dates past each other most.
std::vector<RecordImage> makeRoundRobinRecords(uint32_t count, uint32_t distinctDates);

// The exchange procedure played exchange by exchange on in-memory key and
// index tables, then the images laid out as its file rewrites leave them;
// the reference for files too large for the procedure on the file.
std::string exchangeSortInMemory(std::vector<RecordImage> records, uint32_t* changed);

}  // namespace brv::testing
