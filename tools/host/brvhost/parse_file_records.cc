// filerec and catalogue directives: FILE.DAT records and CD-ROM
// catalogue entries.
#include <cctype>

#include "hostdata/catalogue_entry.h"
#include "tools/host/brvhost/parse_handlers.h"
#include "tools/host/brvhost/parse_values.h"

namespace brv {
namespace {

char oneCharacter(OptionReader& r, const std::string& word, const char* what) {
  if (word.size() != 1) r.fail(std::string(what) + " must be one character, not \"" + word + "\"");
  // An empty word gives 0, since it has no first character to return. A longer one has been
  // reported by now, and its first character is returned all the same.
  return word.empty() ? 0 : word[0];
}

char driveLetter(OptionReader& r, const std::string& text) {
  std::string letter = text;
  // Both "f" and "f:" are accepted, and both give 'F'.
  if (letter.size() == 2 && letter[1] == ':') letter.pop_back();
  // The cast matters: isalpha and toupper are undefined for negative char values.
  if (letter.size() != 1 || !std::isalpha(static_cast<unsigned char>(letter[0]))) {
    r.fail("drive must be one letter, not \"" + text + "\"");
    return 0;
  }
  return static_cast<char>(std::toupper(static_cast<unsigned char>(letter[0])));
}

// Has to run before readRecordNumbers, which looks at the password.
void readRecordTexts(OptionReader& r, FileRecord* f) {
  f->password = boundedText(r, "password", 10);
  f->fileDate = boundedText(r, "filedate", 10);
  f->fileTime = boundedText(r, "filetime", 5);
  f->expiryDate = boundedText(r, "expiry", 10);
  f->description = boundedText(r, "desc", 80);
  f->addedDate = boundedText(r, "added", 10);
}

void readRecordNumbers(OptionReader& r, FileRecord* f) {
  f->deleted = r.flag("deleted", false) ? 1 : 0;
  // The default follows the password: password=SECRET alone gives 1, and an explicit haspassword=
  // overrides it either way.
  f->hasPassword = r.flag("haspassword", !f->password.empty()) ? 1 : 0;
  f->markChar = r.character("mark", '1');
  f->hasLongDesc = static_cast<uint32_t>(r.number("longdesc", 0, 0, UINT32_MAX));
  f->fileSize = static_cast<uint32_t>(r.number("size", 0, 0, UINT32_MAX));
  // The default is the value already in the record, which readFileRecord took from the base word.
  f->baseNumber = static_cast<uint8_t>(r.number("basenum", f->baseNumber, 0, 255));
  if (r.has("cdrom")) f->cdromDrive = driveLetter(r, r.text("cdrom"));
  f->cdromPathIndex = static_cast<uint16_t>(r.number("cdindex", 0, 0, 65535));
}

}  // namespace

void readFileRecord(OptionReader& r, HostDescription* host, ParseState*) {
  FileRecordEntry entry;
  entry.line = r.lineNumber();
  entry.base = static_cast<int>(r.numberWord(0, "a file base number", 0, 255));
  std::string area = r.word(1, "an area letter");
  std::string name = r.word(2, "a file name");
  // The three words are needed for all that follows, so a missing one ends the reading here.
  if (!r.ok()) return;
  FileRecord& f = entry.record;
  f.area = oneCharacter(r, area, "area");
  if (name.size() > 14) r.fail("file name holds at most 14 characters");
  // "-" stands for a record with an empty file name.
  f.fileName = name == "-" ? "" : name;
  // Set before readRecordNumbers, or the default for basenum= would be lost.
  f.baseNumber = static_cast<uint8_t>(entry.base);
  readRecordTexts(r, &f);
  readRecordNumbers(r, &f);
  // Left unset when not given, because 0 is a valid position.
  if (r.has("position")) entry.position = static_cast<uint8_t>(r.number("position", 0, 0, 255));
  entry.dataFile = r.text("datafile");
  // A line with any failure adds no record.
  if (r.ok()) host->fileRecords.push_back(entry);
}

void readCatalogue(OptionReader& r, HostDescription* host, ParseState*) {
  CatalogueLine entry;
  entry.line = r.lineNumber();
  entry.base = static_cast<int>(r.numberWord(0, "a file base number", 0, 255));
  std::string area = r.word(1, "an area letter");
  std::string drive = r.word(2, "a drive letter");
  entry.directory = r.word(3, "a directory");
  if (!r.ok()) return;
  // The area keeps its case while the drive is turned to upper case, so "b f" is stored as 'b' and
  // 'F'.
  entry.area = oneCharacter(r, area, "area");
  entry.drive = driveLetter(r, drive);
  // index=0 is a real index and differs from none given.
  if (r.has("index")) entry.index = static_cast<uint16_t>(r.number("index", 0, 0, 65535));
  // A directory of exactly the full width still fits.
  if (entry.directory.size() > CatalogueEntry::kDirectoryWidth)
    r.fail("a catalogue directory holds at most 65 characters");
  if (r.ok()) host->catalogues.push_back(entry);
}

}  // namespace brv
