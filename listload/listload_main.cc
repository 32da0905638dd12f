// LISTLOAD: adds the files of a directory listing to a file base.
#include "hostdata/scramble_key.h"
#include "lib/console.h"
#include "lib/file_access.h"
#include "lib/shown_text.h"
#include "lib/standard_options.h"
#include "listload/listing_import.h"
#include "listload/listing_parser.h"
#include "platform/files.h"
#include "platform/std_handles.h"

namespace {

// Printed when no listing is named. The lines carry no line ending of their own: main adds CR LF
// to each, so a new line needs only its text.
constexpr const char* kSyntax[] = {
    "Syntax:  LISTLOAD  filespec",
    "filespec: a file containing a (redirected) list of files in a directory to",
    "be added to one of your FileBases. DIR names and other lines with non-file",
    "info should be deleted. The first 8 lines should start with (via example):",
    "    #INIT: D:\\BREVANT\\PGM_DIR\\BRVSINIT.1",
    "    #BASE: 5",
    "    #AREA: C",
    "    #NAME: 41-52",
    "    #SIZE: 18-26",
    "    #DESC: ** From CD-ROM \\SOURCE\\C\\SAMPLES **",
    "    #CDROM: F",
    "    #PASSWORD: [string]",
    "where",
    "    #INIT: Defines the filespec to one of your BRVSINIT.x files.",
    "    #BASE: Defines which FileBase to add these files to. If you do",
    "           not have the Extended FileBase module, this parm should be 0.",
    "    #AREA: Defines which FileArea (of FileBase) to assign these files to.",
    "    #NAME: Defines column positions that filenames are in (FAT FORMAT ONLY).",
    "    #SIZE: Defines column positions in which the file sizes appear.",
    "    #DESC: This will be the description line added to each of the files.",
    "    #CDROM: Optional!  Defines the drive letter of CD-ROM drive",
    "    #PASSWORD: Optional! Defines password or removes password if blank",
    "Lines starting with the ! or ; characters are ignored (comment lines).",
};

constexpr char kUsage[] = R"(Usage: listload LISTFILE
Adds the files of a listing to one file base. The listing starts with the
keyword lines #INIT: (a brvsinit.x), #BASE:, #AREA:, #NAME: and #SIZE:
(columns), #DESC:, #CDROM: and #PASSWORD:; PATH[n]: lines write the CD-ROM
catalogue; every other line is a file line. diskscan writes such listings.
Exit code 0, or 1 on a rejected value or a record that could not be written.
)";

}  // namespace

int main(int argc, char** argv) {
  // Comes before the banner, so an option answered here ends the program with 0 and without the
  // LISTLOAD heading.
  if (brv::answeredStandardOption(argc, argv, "listload", kUsage)) return 0;
  // Kept ahead of the first output and of opening the listing: an open takes the lowest free
  // descriptor, so with 0, 1 or 2 closed the listing itself could become a standard handle.
  brv::ensureStandardHandles();
  brv::printText("\r\nLISTLOAD ver 9.00D2\r\n\r\n");
  if (argc < 2) {
    // Passed as an argument to "%s" and not as the format, so a per cent sign in the text would be
    // printed as it stands.
    for (const char* line : kSyntax) brv::printText("%s\r\n", line);
    return 1;
  }
  // Checked before the listing is looked at, so an unusable setting ends the run with 1 before any
  // line is imported.
  if (!brv::scrambleKeySettingUsable()) return 1;
  const char* path = argv[1];
  // Gives a missing file its own wording. The open below still needs its check, since a file that
  // exists can be unreadable or vanish in between.
  if (!brv::fileExists(path)) {
    brv::printText("\a\r\nError: InputFile \"%s\" not found!\r\n", brv::shownText(path).c_str());
    return 1;
  }
  brv::Handle listing = brv::kNoFile;
  brv::Result rc = brv::openFile(path, brv::sharedExisting, &listing);
  if (rc != brv::rc::ok) {
    brv::printText("\a\r\nError %u opening InputFile \"%s\"\r\n", rc.code(),
                   brv::shownText(path).c_str());
    return 1;
  }
  // Declared before the parser, which holds a pointer to it: locals are destroyed in reverse
  // order, so the import outlives the parser.
  brv::ListingImport import;
  brv::ListingParser parser(&import);
  // The parser's result becomes the exit code unchanged.
  return parser.run(listing);
}
