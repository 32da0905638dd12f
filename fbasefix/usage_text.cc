/*
 * Prints the program's banner and its option summary on the console, both through writeText with
 * CR LF line ends. The two calls share no state here, so either can be made alone.
 */
#include "fbasefix/usage_text.h"

#include "hostdata/system_record.h"
#include "lib/console.h"
#include "lib/screen_setting.h"

namespace brv {
namespace {

// Printed in this order; the lines carry no line end because printSyntax adds it. The \a in the
// first one is the bell character.
constexpr const char* kSyntaxLines[] = {
    "\a Syntax:  FBASEFIX  [d:][path]brvsinit.n  -options",
    " Where options are: ",
    "     -z create long descriptions from zipped files containing file_id.diz",
    "     -d delete expired files",
    "     -c check for files on disk, if they don't exist, delete records",
    "     -s size check: update records if files on disk are of different size",
    "     -t date/time check - update records with actual date/time of files on disk",
    "     -a sort, ascending chronological order (recommended with -t option)",
    "     -r report only (no actions/updates) to FBASEFIX.RPT (in pgm_dir)",
    " NOTEs: No spaces within options!",
    "        z option will take a LONG time to execute.",
    "        ALL files in all FileBases will be processed.",
    "        r option reports (only) on selected options.",
    "        Log of actions/updates written to FBASEFIX.LOG (in pgm_dir)",
    " Examples: ",
    "       fbasefix  brvsinit.1  -dc",
    "       fbasefix  d:\\brevant\\pgm_dir\\brvsinit.1  -z",
    "       fbasefix  brvsinit.1  -dcz",
};

}  // namespace

void printBanner() {
  // Cleared only when screenOutput() holds; otherwise the banner just follows what was written
  // before.
  if (screenOutput()) clearScreen();
  writeText(formatText("\r\n %s v%s\r\n", kProgramName, kHostVersion));
  writeText(" Brevant File Utility\r\n");
  // The doubled CR LF leaves a blank line between the banner and what follows.
  writeText(" NOTE: 'z' option uses COMPRESS.LST (else PKUNZIP2.EXE must be in your PATH)\r\n\r\n");
}

void printSyntax() {
  for (const char* line : kSyntaxLines) writeText(std::string(line) + "\r\n");
}

}  // namespace brv
