// filerec and catalogue directives: FILE.DAT records and CD-ROM
// catalogue entries.
#include "hostdata/catalogue_entry.h"
#include "tools/host/brvhost/layout_keys.h"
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

// What a key does not give: no password flag unless a password is given,
// mark '1'.
void readRecordFields(OptionReader& r, FileRecord* f) {
  f->markChar = '1';
  readKeyedFields(r, kFileRecordFields, f);
  if (!r.has("haspassword")) f->hasPassword = f->password.empty() ? 0 : 1;
}

}  // namespace

void readFileRecord(OptionReader& r, HostDescription* host, ParseState*) {
  FileRecordEntry entry;
  entry.line = r.lineNumber();
  entry.base = static_cast<int>(r.numberWord(0, "a file base number", 0, 255));
  std::string area = r.word(1, "an area letter");
  std::string name = r.word(2, "a file name");
  if (!r.ok()) return;
  FileRecord& f = entry.record;
  f.area = oneCharacter(r, area, "area");
  const uint32_t nameLength = fieldWidth(kFileRecordFields, "fileName") - 1;
  if (name.size() > nameLength)
    r.fail("file name holds at most " + std::to_string(nameLength) + " characters");
  f.fileName = name == "-" ? "" : name;
  f.baseNumber = static_cast<uint8_t>(entry.base);
  readRecordFields(r, &f);
  if (r.has("position")) entry.position = static_cast<uint8_t>(r.number("position", 0, 0, 255));
  entry.dataFile = r.text("datafile");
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
