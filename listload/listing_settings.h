// What the keyword lines of a listing have set so far. Every keyword may
// come again later and then changes the setting for the lines after it.
#pragma once

#include <cstdint>

#include "listload/column_range.h"

namespace brv {

inline constexpr int kPasswordLength = 10;
inline constexpr int kDescriptionLength = 78;

struct ListingSettings {
  uint8_t baseNumber = 0;                   // 0 to 255
  char areaLetter = 0;                      // upper-case letter
  char cdromDrive = 0;                      // upper-case letter, 0 for none
  char password[kPasswordLength + 1] = {};  // empty for none
  ColumnRange nameColumns;
  ColumnRange sizeColumns;
  char description[kDescriptionLength + 1] = {};
  ColumnRange descriptionColumns;  // unset: every file gets `description`
  uint16_t catalogueIndex = 0;     // of the current CD-ROM directory
  char sessionDir[66] = {};        // ses_dir of the "#INIT:" record
};

}  // namespace brv
