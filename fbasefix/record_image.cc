#include "fbasefix/record_image.h"

#include "fbasefix/day_number.h"

namespace brv {

uint16_t recordSortKey(const RecordImage& image) {
  // The date alone: a whole decode per record would cost more than the sort.
  return sortKey(reinterpret_cast<const char*>(image.data() + FileRecord::kFileDateOffset),
                 FileRecord::kFileDateWidth);
}

}  // namespace brv
