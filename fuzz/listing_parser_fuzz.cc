// LISTLOAD's listing parser over arbitrary listing files, with a sink that
// takes everything and checks what it is handed: a base and area the
// settings can hold, path statements on a drive letter without blanks, and
// file entries whose texts end within their fields. Input: one byte whose
// low bit puts a valid "#INIT:" line first (to a brvsinit file made once),
// then the listing.
#include <cstring>
#include <string>

#include "fuzz/fuzz_support.h"
#include "fuzz/quiet_console.h"
#include "listload/listing_parser.h"

namespace {

using brv::fuzz::check;

bool upperLetterOrNone(char c) { return c == 0 || (c >= 'A' && c <= 'Z'); }

bool endsWithin(const char* text, size_t room) { return std::memchr(text, 0, room) != nullptr; }

void checkSettings(const brv::ListingSettings& s) {
  check(upperLetterOrNone(s.areaLetter), "the area is a letter");
  check(upperLetterOrNone(s.cdromDrive), "the CD-ROM drive is a letter");
  check(endsWithin(s.password, sizeof s.password), "the password ends");
  check(endsWithin(s.description, sizeof s.description), "the text ends");
  check(endsWithin(s.sessionDir, sizeof s.sessionDir), "ses_dir ends");
}

class CheckingSink : public brv::ListingSink {
 public:
  bool selectBase(const brv::ListingSettings& s) override {
    checkSettings(s);
    return true;
  }
  void refreshPosition(const brv::ListingSettings& s) override { checkSettings(s); }
  bool addPath(const brv::ListingSettings& s, const brv::PathStatement& p) override {
    checkSettings(s);
    check(endsWithin(p.directory, sizeof p.directory), "the path ends");
    check(std::strchr(p.directory, ' ') == nullptr, "no blank in a path");
    check(p.directory[0] >= 'A' && p.directory[0] <= 'Z' && p.directory[1] == ':' &&
              p.directory[2] == '\\',
          "a path begins with a drive and a backslash");
    return true;
  }
  bool addFile(const brv::ListingSettings& s, const brv::FileEntry& e) override {
    checkSettings(s);
    check(endsWithin(e.name, sizeof e.name), "the name ends");
    check(std::strlen(e.name) <= brv::kFileNameLength, "an 8.3 name");
    check(std::strchr(e.name, ' ') == nullptr, "no blank in a name");
    check(endsWithin(e.description, sizeof e.description), "the text ends");
    return true;
  }
};

const std::string& initLine() {
  static const std::string* line = [] {
    uint8_t record[1200] = {};
    std::memcpy(record + 1, "9.00D2", 6);
    std::memcpy(record + 952 + 66, "C:\\BBS\\SES", 10);  // ses_dir
    std::string path = brv::fuzz::writeScratchFile("brvsinit.1", record, sizeof record);
    return new std::string("#INIT: " + path + "\r\n");
  }();
  return *line;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  brv::fuzz::quietConsole();
  std::string listing = (data[0] & 1) ? initLine() : std::string();
  listing.append(reinterpret_cast<const char*>(data + 1), size - 1);
  std::string path = brv::fuzz::writeScratchFile(
      "LISTING.DIR", reinterpret_cast<const uint8_t*>(listing.data()), listing.size());
  brv::Handle handle = brv::kNoFile;
  if (brv::openFile(path, brv::readExisting, &handle) != brv::rc::ok) abort();
  CheckingSink sink;
  brv::ListingParser parser(&sink);
  int code = parser.run(handle);
  check(code == 0 || code == 1, "the exit code is 0 or 1");
  (void)brv::closeFile(handle);  // the file was only read
  return 0;
}
