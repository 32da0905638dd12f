/*
 * Prints the greeting and the syntax text, and turns the command line into the run's starting
 * values. takeArguments first wants the path and the ID to be there, reads the ID through
 * readCallerId, and looks at the optional BBS ID last. A refused argument is answered with exit
 * code 1 after a message, an accepted command line with kGoOn. Argument text is put through
 * shownText before it is printed.
 */
#include "reppost/reppost_arguments.h"

#include <cstdint>

#include "lib/console.h"
#include "lib/shown_text.h"

namespace brv {

void printBanner() {
  printMessage("\r\n REPPOST version %s\r\n\r\n", versionBeforeLetter(kProgramVersion).c_str());
}

void printSyntax() {
  static const char* const kLines[] = {
      "\aSyntax:  REPPOST  brvsinit.x  ID  [bbsid]",
      "",
      "Where: brvsinit.x = the COMPLETE FILESPEC of the BRVSINIT.x file being used",
      "               ID = User ID of user running this program",
      "   optional bbsid = BBSID of REP file, this parm allowed with account types",
      "                    other than U or M",
      "                    Note: if you add an extension of .QWK, REPPOST.EXE will",
      "                          open that filename and convert it to a .REP packet",
      "                          prior to processing.  Because of this capability,",
      "                          you can import messages from any .QWK file you",
      "                          wish, as long as you know its conference numbers",
      "                          and provide it within the QWK.MAP file (ses_dir)",
      "",
  };
  for (const char* line : kLines) printMessage("%s\r\n", line);
}

constexpr uint64_t kLargestUserId = 2147483647;

bool readCallerId(const char* argument, uint32_t* id) {
  // Without this test an empty argument would skip the loop below and be taken as ID 0.
  if (*argument == '\0') return false;
  uint64_t value = 0;
  for (const char* c = argument; *c != '\0'; ++c) {
    if (*c < '0' || *c > '9') return false;
    value = value * 10 + static_cast<uint64_t>(*c - '0');
    // Tested after each digit, so value never exceeds 2147483647 before the next multiplication
    // and cannot wrap in 64 bits, however long the argument is. "2147483648" is refused at its
    // last digit; "007" is taken as 7.
    if (value > kLargestUserId) return false;
  }
  *id = static_cast<uint32_t>(value);
  return true;
}

int takeArguments(int argc, char** argv, RunState* run) {
  // argc counts the program name too, so 3 means that the path and the ID are both there.
  if (argc < 3) {
    printSyntax();
    return 1;
  }
  // A typo must never become ID 0, the sysop's account with every right.
  if (!readCallerId(argv[2], &run->callerId)) {
    printMessage("\aInvalid ID '%s'\r\n", shownText(argv[2]).c_str());
    printSyntax();
    return 1;
  }
  run->systemPath = argv[1];
  // An empty third argument is no override, as the host read it.
  if (argc > 3 && argv[3][0] != '\0' && !parseOverride(argv[3], &run->override)) {
    // The override goes into archiver commands and file names.
    printMessage(
        "\aError - BBS ID override \"%s\" refused: only a name of at most"
        " %u letters, digits, _ or -, optionally with .QWK, is allowed\r\n",
        shownText(argv[3]).c_str(), static_cast<unsigned>(kOverrideMax));
    return 1;
  }
  return kGoOn;
}

}  // namespace brv
