// FBASEFIX's option word: "-" and any of the letters Z D C S T A R, in any
// order and case; other characters are ignored.
#pragma once

#include <string>

namespace brv {

struct RunOptions {
  bool longDescriptions = false;  // z: file_id.diz from ZIP archives
  bool expiry = false;            // d: delete expired files
  bool existence = false;         // c: mark records of missing files deleted
  bool size = false;              // s: correct fileSize from the disk
  bool date = false;              // t: correct fileDate and fileTime
  bool sort = false;              // a: sort by fileDate
  bool reportOnly = false;        // r: the checks report instead of acting

  // One of z, c, d, s, t is set: the record loop runs.
  bool anyRecordCheck() const { return longDescriptions || expiry || existence || size || date; }
};

enum class OptionWord { ok, noLeadingDash, noOptions };

OptionWord parseOptionWord(const std::string& word, RunOptions* options);

}  // namespace brv
