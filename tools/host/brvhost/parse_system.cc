// drive, sharemem and system directives.
#include <cctype>

#include "tools/host/brvhost/parse_handlers.h"
#include "tools/host/brvhost/parse_values.h"

namespace brv {
namespace {

// Names of the twelve directory slots; the unnamed ones go by number.
const char* const kDirectoryKeys[SystemRecord::kDirectoryCount] = {
    "pgm_dir", "ses_dir", "dir2",    "dir3",    "dir4",    "dir5",
    "arc_dir", "dir7",    "txt_dir", "pkt_dir", "ptr_dir", "dir11"};

// One less than the slot's width, so the longest accepted directory still leaves one byte of the
// slot over.
constexpr size_t kSlotText = SystemRecord::kDirectoryWidth - 1;

// Changes only the slots whose option is on the line. The has() tests matter because boundedText
// returns its empty fallback for an absent option, which would wipe a directory set by an earlier
// system line.
void readDirectories(OptionReader& r, SystemRecord* system) {
  for (int i = 0; i < SystemRecord::kDirectoryCount; i++)
    if (r.has(kDirectoryKeys[i]))
      system->directories[i] = boundedText(r, kDirectoryKeys[i], kSlotText);
  for (int i = 0; i < 26; i++) {
    // Builds "area_a" for slot 0 up to "area_z" for slot 25.
    std::string key = std::string("area_") + static_cast<char>('a' + i);
    if (r.has(key)) system->area_dir[i] = boundedText(r, key, kSlotText);
  }
}

// Passes each field's present value as the default, or tests has() first for texts, so an option
// left out keeps what the defaults or an earlier system line put there.
void readIdentity(OptionReader& r, SystemRecord* s) {
  if (r.has("version")) s->versionText = boundedText(r, "version", 56);
  s->dateStyle = r.character("datestyle", s->dateStyle);
  s->nodeNumber = static_cast<int8_t>(r.number("node", s->nodeNumber, -128, 127));
  s->longDescSubdir = r.character("longdesc", s->longDescSubdir);
  s->serialNumber = static_cast<uint32_t>(r.number("serial", s->serialNumber, 0, UINT32_MAX));
  s->scrambleMessageText = r.flag("scramble", s->scrambleMessageText != 0) ? 1 : 0;
  if (r.has("qwkid")) s->qwkBbsId = boundedText(r, "qwkid", 13);
  s->outsideMailUserId =
      static_cast<uint32_t>(r.number("outside_id", s->outsideMailUserId, 0, UINT32_MAX));
  s->systemByte = static_cast<uint8_t>(r.number("systembyte", s->systemByte, 0, 255));
}

}  // namespace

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
  // The starting values are set on the first system line only. Further system lines add to the
  // same record, and setting them again would undo options already read, such as node=5 going back
  // to 1.
  if (!host->hasSystem) {
    host->hasSystem = true;
    host->systemLine = r.lineNumber();
    s.versionText = kHostVersion;
    s.dateStyle = 'U';
    s.nodeNumber = 1;
  }
  readDirectories(r, &s);
  readIdentity(r, &s);
  host->systemFile = r.text("file", host->systemFile);
  host->systemCopies = static_cast<int>(r.number("copies", host->systemCopies, 0, 100));
  host->makeSystemDirectories = r.flag("make_dirs", host->makeSystemDirectories);
}

}  // namespace brv
