/*
 * Drives a listing from its first line to the program's exit code. Keyword lines change settings_;
 * data lines are dropped until every required keyword has been seen, and from then on are handed
 * to the sink with the settings as they stand at that line. The sink must have a base selected
 * before it gets data, which either a base line or the first data line brings about. Whether the
 * run stops early or reaches the end, the sink's finish is called once.
 */
#include "listload/listing_parser.h"

#include <cstring>
#include <string>

#include "lib/console.h"
#include "lib/file_access.h"
#include "lib/line_reader.h"
#include "lib/screen_setting.h"
#include "lib/shown_text.h"
#include "lib/text.h"
#include "listload/init_record.h"
#include "listload/line_kind.h"

namespace brv {
namespace {

// Also the order in which finish names the missing ones. The password is left out because a
// listing may go without it.
constexpr Keyword kRequired[] = {Keyword::base, Keyword::area, Keyword::name, Keyword::size,
                                 Keyword::desc, Keyword::init, Keyword::cdrom};

// The enum value is the bit's position: base (1) gives 2, init (8) gives 256. A 32-bit seen_ has
// room for values up to 31.
uint32_t bitOf(Keyword keyword) { return 1u << static_cast<int>(keyword); }

}  // namespace

int ListingParser::run(Handle listing) {
  LineReader reader(listing, kKeepTabs);
  char line[kListingLineLength + 1];
  while (reader.readLine(line, kListingLineLength) > 0) {
    ++lineNumber_;
    if (screenOutput()) printText("Line %u\r", lineNumber_);
    if (!handleLine(line)) {
      // the records appended before the stop stay; a close that fails says so
      (void)sink_->finish();
      return 1;
    }
  }
  return finish();
}

bool ListingParser::handleLine(const char* line) {
  Keyword keyword = Keyword::none;
  switch (lineKindOf(line, &keyword)) {
    case LineKind::comment:
    case LineKind::empty:
      return true;
    case LineKind::keyword: {
      // A copy, because keywordValue changes its text in place. It is as large as the buffer in
      // run, so the strcpy fits.
      char trimmed[kListingLineLength + 1];
      std::strcpy(trimmed, line);
      trimBlanks(trimmed, BlankOnly::empty);
      return handleKeyword(keyword, trimmed);
    }
    case LineKind::pathStatement:
    case LineKind::file:
      break;
  }
  // Data ahead of a complete header is skipped without a message and enters neither count.
  if (!complete_) return true;
  return handleData(line);
}

bool ListingParser::handleKeyword(Keyword keyword, char* trimmedLine) {
  char* value = keywordValue(keyword, trimmedLine);
  // Stays rejected when the "#INIT:" file does not exist, which is then reported as an invalid
  // parm. A file that exists but fails to load has printed its own message.
  ValueCheck check = ValueCheck::rejected;
  if (keyword == Keyword::init) {
    if (fileExists(value)) {
      if (!loadInitRecord(value, settings_.sessionDir)) return false;
      check = ValueCheck::accepted;
    }
  } else {
    check = applyKeywordValue(keyword, value, &settings_);
  }
  if (check == ValueCheck::rejected) {
    printText("\a\r\nInvalid Parm in line %u\r\n", lineNumber_);
    return false;
  }
  if (check == ValueCheck::truncated) {
    printText(
        "\a\r\nPASSWORD parm exceeds 10 chars in line %u, "
        "truncating to 10 chars\r\n",
        lineNumber_);
  }
  markSeen(keyword);
  // Tested after markSeen, so a base line that itself completes the header selects at once. An
  // earlier one only stores its number, and handleData selects later.
  if (keyword == Keyword::base && complete_) {
    baseSelected_ = true;
    return sink_->selectBase(settings_);
  }
  return true;
}

void ListingParser::markSeen(Keyword keyword) {
  if (keyword == Keyword::password) return;
  seen_ |= bitOf(keyword);
  bool all = true;
  for (Keyword k : kRequired) all = all && (seen_ & bitOf(k)) != 0;
  // Never reset: later keyword lines change settings but cannot make the header incomplete again.
  if (all) complete_ = true;
}

bool ListingParser::handleData(const char* line) {
  if (!baseSelected_) {
    baseSelected_ = true;
    if (!sink_->selectBase(settings_)) return false;
  }
  sink_->refreshPosition(settings_);
  if (isPathStatement(line)) return handlePath(line);
  handleFile(line);
  return true;
}

bool ListingParser::handlePath(const char* line) {
  // Without a CD-ROM drive the statement is not even parsed, so a malformed one does not end the
  // run.
  if (settings_.cdromDrive == 0) return true;
  PathStatement statement;
  PathCheck check = parsePathStatement(line, &statement);
  // A disc's listing names directories of that disc only: a record must not
  // lead to a file of another drive, which maintenance would then delete.
  if (check == PathCheck::valid && statement.directory[0] != settings_.cdromDrive) {
    check = PathCheck::invalid;
  }
  switch (check) {
    case PathCheck::tooLong:
      printText("\r\nError, Line %u: PATHNAME exceeds 65 chars\r\n", lineNumber_);
      return false;
    case PathCheck::invalid:
      printText("\r\nError, Line %u: Invalid PATH statement\r\n", lineNumber_);
      return false;
    case PathCheck::valid:
      break;
  }
  if (!sink_->addPath(settings_, statement)) return false;
  // Set only once the sink has taken the entry; the file lines that follow then carry this index.
  settings_.catalogueIndex = statement.index;
  return true;
}

void ListingParser::handleFile(const char* line) {
  FileEntry entry;
  NameCheck check = readFileLine(line, settings_, &entry);
  // A rejected name is only a warning: the line enters neither count and leaves the exit code
  // alone.
  if (check != NameCheck::accepted) {
    printText("\r\n");
    printText(nameWarningFormat(check), lineNumber_, shownText(entry.name).c_str());
    printText("\r\n");
    return;
  }
  if (sink_->addFile(settings_, entry)) {
    ++filesWritten_;
  } else {
    ++filesNotWritten_;
  }
}

int ListingParser::finish() {
  uint32_t lost = sink_->finish();
  // The sink counts only records for which addFile returned true, so this unsigned subtraction
  // cannot pass below zero. With 5 written and 2 lost, the summary says 3, then 2 not written, and
  // the exit code is 1.
  filesWritten_ -= lost;
  filesNotWritten_ += lost;
  if (!complete_) {
    printText(
        "\a\r\nError: Unable to process file.  "
        "Missing the following keyword(s):\r\n");
    for (Keyword k : kRequired) {
      if ((seen_ & bitOf(k)) != 0) continue;
      std::string name = keywordText(k);
      // Drops the colon at the end, so "#BASE:" is shown as "#BASE".
      printText("       %s\r\n", name.substr(0, name.size() - 1).c_str());
    }
    return 1;
  }
  printText("\r\n\r\nSummary: %u FileNames successfully processed\r\n", filesWritten_);
  if (filesNotWritten_ > 0) {
    printText("\a%u FileNames could not be written to the FileBase\r\n", filesNotWritten_);
    return 1;
  }
  return 0;
}

}  // namespace brv
