/*
 * Builds the texts that show a record: a header with a cleaned description, and rows of mappings.
 */
#include "arealink/record_text.h"

#include <cstring>

#include "lib/console.h"
#include "lib/shown_text.h"
#include "lib/text.h"

namespace brv {

std::string recordHeader(uint32_t serial, const std::string& description) {
  std::string header = formatText("Serial# %lu", static_cast<unsigned long>(serial));
  std::string shown = shownText(description);
  squeezeBlanks(shown.data());
  // squeezeBlanks() shortens the text inside the buffer but cannot change the string's size, so it
  // is cut here at the terminator.
  shown.resize(std::strlen(shown.c_str()));
  // squeezeBlanks leaves a text of blanks only as it is.
  if (!shown.empty() && !isBlank(shown.c_str())) header += "  " + shown;
  return header;
}

std::string mappingRow(const RemoteMailMap& record, uint32_t row) {
  std::string text;
  // Row 2 gives bases 2, 18, ..., 114 and row 130 gives 130, 146, ..., 242; the mask keeps the
  // index within the 256 entries.
  for (uint32_t base = row; base < row + 8 * kRowsPerScreen; base += kRowsPerScreen)
    text += formatText("%03u=%03u  ", base, static_cast<unsigned>(record.localBase[base & 255]));
  return text;
}

}  // namespace brv
