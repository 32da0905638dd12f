/*
 * Decodes the whole image to get its `fileDate`; the image itself stays unchanged.
 */
#include "fbasefix/record_image.h"

#include "fbasefix/day_number.h"

namespace brv {

uint16_t recordSortKey(const RecordImage& image) {
  FileRecord record;
  decode(image.data(), &record);
  return sortKey(record.fileDate.c_str(), record.fileDate.size());
}

}  // namespace brv
