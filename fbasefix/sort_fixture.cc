// Fixture helpers of the sort tests (compiled into the test binary only).
#include "fbasefix/sort_fixture.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace brv::testing {
namespace {

// Every month has 28 days, so a year has 336 and each date is a valid one. Day 335 gives
// 12/28/1940 and day 336 gives 01/01/1941.
std::string dateText(uint32_t day) {
  char text[48];
  // Monotonic in `day`, from 01/01/1940 on: dates before 1950 included.
  std::snprintf(text, sizeof text, "%02u/%02u/%04u", day / 28 % 12 + 1, day % 28 + 1,
                1940 + day / 336);
  return text;
}

std::string oddDate(std::mt19937& random) {
  static const char* const kOdd[] = {"",           "1/02/1990", "12/31/1949", "\"03/04/1999\"",
                                     "xx/yy/zzzz", "01/01/1950"};
  // The divisor must match the number of entries in kOdd.
  return kOdd[random() % 6];
}

// The date field is the 11 bytes from offset 31. At most 10 are filled, so a zero byte always ends
// it; the quoted date, 12 characters long, loses its last two.
void putDate(RecordImage& image, const std::string& date) {
  std::memset(&image[31], 0, 11);
  std::memcpy(&image[31], date.data(), std::min<size_t>(date.size(), 10));
}

}  // namespace

std::vector<RecordImage> makeRecords(uint32_t count, uint32_t distinctDates, DateOrder order,
                                     uint32_t seed) {
  // All randomness comes from this generator, so the same arguments give the same records again.
  std::mt19937 random(seed);
  std::vector<uint32_t> days(count);
  for (uint32_t& day : days) day = random() % std::max<uint32_t>(distinctDates, 1);
  if (order == DateOrder::ascending) std::sort(days.begin(), days.end());
  if (order == DateOrder::descending) std::sort(days.rbegin(), days.rend());
  std::vector<RecordImage> records(count);
  for (uint32_t i = 0; i < count; ++i) {
    // Random filler in the other bytes makes a damaged or mixed-up image show when files are
    // compared.
    for (uint8_t& byte : records[i]) byte = static_cast<uint8_t>(random());
    // Only the low 8 bits fit, so record 256 has position byte 0 again.
    records[i][0] = static_cast<uint8_t>(i);
    // Odd dates are left out of the ordered sets, where they would break the order.
    bool odd = order == DateOrder::random && random() % 16 == 0;
    putDate(records[i], odd ? oddDate(random) : dateText(days[i]));
  }
  return records;
}

std::vector<RecordImage> makeRoundRobinRecords(uint32_t count, uint32_t distinctDates) {
  std::vector<RecordImage> records = makeRecords(count, 1, DateOrder::ascending, count);
  for (uint32_t i = 0; i < count; ++i) {
    putDate(records[i], dateText(i % distinctDates));
  }
  return records;
}

std::string fileBytes(const std::vector<RecordImage>& records) {
  std::string bytes;
  for (const RecordImage& image : records) bytes.append(image.begin(), image.end());
  return bytes;
}

namespace {

// The procedure's two loops on the tables. Plain pointers, and key[d] held
// while it stays, keep this quick in unoptimised sanitizer builds too: it
// runs n * n / 2 comparisons.
void exchangeTables(uint16_t* key, uint32_t* index, uint8_t* moved, uint32_t n) {
  for (uint32_t d = 0; d + 1 < n; ++d) {
    uint16_t keyD = key[d];
    for (uint32_t i = d + 1; i < n; ++i) {
      if (key[i] < keyD) {
        key[d] = key[i];
        key[i] = keyD;
        keyD = key[d];
        std::swap(index[i], index[d]);
        moved[index[i]] = moved[index[d]] = 1;
      }
    }
  }
}

}  // namespace

std::string exchangeSortInMemory(std::vector<RecordImage> records, uint32_t* changed) {
  const uint32_t n = static_cast<uint32_t>(records.size());
  std::vector<uint16_t> key(n);
  std::vector<uint32_t> index(n);
  std::vector<uint8_t> moved(n, 0);
  for (uint32_t i = 0; i < n; ++i) {
    key[i] = recordSortKey(records[i]);
    index[i] = i;
  }
  exchangeTables(key.data(), index.data(), moved.data(), n);
  // Each exchange rewrote the position bytes of the two records it moved.
  std::vector<RecordImage> sorted(n);
  *changed = 0;
  for (uint32_t p = 0; p < n; ++p) {
    sorted[p] = records[index[p]];
    if (moved[index[p]]) sorted[p][0] = static_cast<uint8_t>(p);
    if (index[p] != p) ++*changed;
  }
  return fileBytes(sorted);
}

}  // namespace brv::testing
