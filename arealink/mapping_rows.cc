/*
 * Builds one text row by stepping through remote bases 16 apart: row 131 starts with entry 131 and
 * ends with 243.
 */
#include "arealink/mapping_rows.h"

#include "lib/console.h"

namespace brv {

std::string mappingRow(const RemoteMailMap& record, uint32_t row) {
  std::string text;
  for (uint32_t base = row; base < row + 8 * kRowsPerScreen;
       base += kRowsPerScreen)
    text += formatText("%03u=%03u  ", base,
                       static_cast<unsigned>(record.localBase[base & 255]));
  return text;
}

}  // namespace brv
