// msggroup, msgbase.brv, filebase and filebase.brv directives.
#include <cctype>

#include "tools/host/brvhost/layout_keys.h"
#include "tools/host/brvhost/parse_handlers.h"
#include "tools/host/brvhost/parse_values.h"

namespace brv {
namespace {

constexpr const char* kAllLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

std::string readLetters(OptionReader& r) {
  std::string letters = r.text("bases", kAllLetters);
  // Converts in place, so "ab" becomes "AB". The message for a bad character shows the letters
  // before it already in upper case. Repeated letters are accepted.
  for (char& c : letters) {
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (c < 'A' || c > 'Z') r.fail("bases must be letters A to Z, not \"" + letters + "\"");
  }
  return letters;
}

}  // namespace

void readMsgGroup(OptionReader& r, HostDescription* host, ParseState*) {
  MsgGroupEntry entry;
  entry.line = r.lineNumber();
  entry.group = static_cast<int>(r.numberWord(0, "a group number", 0, 255));
  if (!r.ok()) return;
  entry.letters = readLetters(r);
  if (entry.group != 0) {
    readKeyedFields(r, kMsgBaseRecordFields, &entry.record);
  }
  if (host->msgGroups.count(entry.group))
    r.fail("message group " + std::to_string(entry.group) + " described twice");
  if (r.ok()) host->msgGroups[entry.group] = entry;
}

void readMsgBaseFile(OptionReader& r, HostDescription* host, ParseState*) {
  // A plain assignment: a second line replaces the count and the line number of the first.
  host->msgBaseRecords = static_cast<int>(r.number("records", 0, 0, 255));
  host->msgBaseRecordsLine = r.lineNumber();
}

void readFileBase(OptionReader& r, HostDescription* host, ParseState*) {
  FileBaseEntry entry;
  entry.line = r.lineNumber();
  entry.base = static_cast<int>(r.numberWord(0, "a file base number", 1, 255));
  if (!r.ok()) return;
  entry.record.active = 1;
  readKeyedFields(r, kFileBaseRecordFields, &entry.record);
  entry.createDataFile = r.flag("create", true);
  if (host->fileBases.count(entry.base))
    r.fail("file base " + std::to_string(entry.base) + " described twice");
  if (r.ok()) host->fileBases[entry.base] = entry;
}

void readFileBaseFile(OptionReader& r, HostDescription* host, ParseState*) {
  // Follows the same replace rule as readMsgBaseFile.
  host->fileBaseRecords = static_cast<int>(r.number("records", 0, 0, 255));
  host->fileBaseRecordsLine = r.lineNumber();
}

}  // namespace brv
