// drive, sharemem and system directives.
#include <cctype>

#include "tools/host/brvhost/layout_keys.h"
#include "tools/host/brvhost/parse_handlers.h"
#include "tools/host/brvhost/parse_values.h"

namespace brv {

// Accepts "c", "C" and "c:" alike and stores the upper-case letter, which later ends the name of
// the drive's environment variable.
void readDrive(OptionReader& r, HostDescription* host, ParseState*) {
  std::string letter = r.word(0, "a drive letter");
  std::string directory = r.word(1, "a directory");
  if (!r.ok()) return;
  if (letter.size() == 2 && letter[1] == ':') letter.pop_back();
  // The cast to unsigned char is needed because isalpha is undefined for negative char values.
  if (letter.size() != 1 || !std::isalpha(static_cast<unsigned char>(letter[0]))) {
    r.fail("drive letter must be one letter, not \"" + letter + "\"");
    return;
  }
  char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(letter[0])));
  // Compares upper-case letters, so "c" on one line and "C:" on another count as the same drive.
  for (const DriveMapping& d : host->drives)
    if (d.letter == upper) r.fail(std::string("drive ") + upper + ": mapped twice");
  host->drives.push_back({r.lineNumber(), upper, directory});
}

// An empty shareMem means that no line has set it yet. The line number is kept for errors that
// come up later, when the directory is made.
void readShareMem(OptionReader& r, HostDescription* host, ParseState*) {
  if (!host->shareMem.empty()) r.fail("sharemem given twice");
  host->shareMem = r.word(0, "a directory");
  host->shareMemLine = r.lineNumber();
}

void readSystem(OptionReader& r, HostDescription* host, ParseState*) {
  SystemRecord& s = host->system;
  if (!host->hasSystem) {
    host->hasSystem = true;
    host->systemLine = r.lineNumber();
    s.versionText = kHostVersion;
    s.dateStyle = 'U';
    s.nodeNumber = 1;
  }
  readKeyedFields(r, kSystemRecordFields, &s);
  host->systemFile = r.text("file", host->systemFile);
  host->systemCopies = static_cast<int>(r.number("copies", host->systemCopies, 0, 100));
  host->makeSystemDirectories = r.flag("make_dirs", host->makeSystemDirectories);
}

}  // namespace brv
