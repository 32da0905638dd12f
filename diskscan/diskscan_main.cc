// DISKSCAN: writes a listing of every file on a drive for LISTLOAD.
#include "diskscan/drive_lister.h"
#include "lib/console.h"
#include "lib/standard_options.h"
#include "platform/std_handles.h"

namespace {

// Compares ASCII ranges, so neither the locale nor the signedness of char matters; the NUL of an
// empty argument is no letter either.
bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

void printSyntax() {
  brv::printText(
      "\aSyntax:  DISKSCAN  Drive    ( eg:   DISKSCAN C )\r\n\r\n"
      "             Output is written to  c.DIR\r\n"
      "             where 'c' is the drive letter you supplied.\r\n"
      "\r\n");
}

constexpr char kUsage[] = R"(Usage: diskscan L
Writes L.DIR in the current directory: a listing of every file on drive L
(the directory of BRV_DRIVE_L) in listload's input format, with empty
#INIT:, #BASE:, #AREA: and #DESC: lines for the sysop to fill in.
Exit code 0 after the summary, 1 on any error.
)";

}  // namespace

int main(int argc, char** argv) {
  if (brv::answeredStandardOption(argc, argv, "diskscan", kUsage)) return 0;
  brv::ensureStandardHandles();
  brv::printText("\r\nDISKSCAN version 1.00\r\n\r\n");
  if (argc < 2) {
    printSyntax();
    return 1;
  }
  // Just the first character is looked at: "c", "C:" and "c:\dir" all name drive C.
  char drive = argv[1][0];
  if (!isLetter(drive)) {
    brv::printText("\a Error: Non-Alphabetic Drive Letter Specified ('%c')\r\n", drive);
    return 1;
  }
  // listDrive takes an upper-case letter. Past isLetter, a value from 'a' up is lower case, and 32
  // less is its capital: 'c' is 99 and becomes 67, 'C'.
  if (drive >= 'a') drive = static_cast<char>(drive - 32);
  return brv::listDrive(drive);
}
