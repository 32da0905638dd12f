/*
 * Codes a SystemRecord by its layout table and tests its version text against kHostVersion.
 */
#include "hostdata/system_record.h"

#include <cctype>
#include <cstring>

#include "hostdata/coding.h"
#include "hostdata/record_layout_coding.h"

namespace brv {

void decode(const uint8_t* bytes, SystemRecord* r) { decodeFields(kSystemRecordFields, bytes, r); }

void encode(const SystemRecord& r, uint8_t* bytes) { encodeFields(kSystemRecordFields, r, bytes); }

std::string versionBeforeLetter(const std::string& version) {
  size_t i = 0;
  // The cast keeps isalpha defined for bytes above 127; a text with no letter comes back whole.
  while (i < version.size() && !std::isalpha(static_cast<unsigned char>(version[i]))) {
    ++i;
  }
  return version.substr(0, i);
}

bool versionMatches(const SystemRecord& record, VersionTest test) {
  if (test == VersionTest::wholeText) return record.versionText == kHostVersion;
  // "9.00" and "9.00X1" both match here, as each side cuts to "9.00"; under wholeText neither
  // does.
  return versionBeforeLetter(record.versionText) == versionBeforeLetter(kHostVersion);
}

}  // namespace brv
