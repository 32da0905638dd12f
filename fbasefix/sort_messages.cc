#include "fbasefix/sort_messages.h"

#include <string>

#include "lib/console.h"
#include "lib/screen_setting.h"

namespace brv {

void printBuildingTables() { writeText("\r\nBuilding Sort Tables...\r\n"); }

void printSorting() { writeText("Sorting...\r\n"); }

void printCountdownStep(uint32_t remaining) {
  if (!screenOutput()) return;
  writeText(formatText("%lu      \r", static_cast<unsigned long>(remaining)));
}

// The sort is over in moments, so its countdown goes out in a few large
// writes rather than one per step; the bytes are the same.
void printCountdown(uint32_t recordCount) {
  if (!screenOutput()) return;
  std::string text;
  for (uint32_t d = 0; d + 1 < recordCount; ++d) {
    text += std::to_string(recordCount - d - 1);  // as "%lu" writes it
    text += "      \r";
    if (text.size() >= 65536) {
      writeText(text);
      text.clear();
    }
  }
  if (!text.empty()) writeText(text);
}

void printSortEnd(uint32_t changedPositions) {
  writeText("\r\n");
  if (changedPositions == 0) {
    writeText("Database already in sorted order - nothing to sort!\r\n");
  }
}

}  // namespace brv
