/*
 * Defines the help text as one raw string literal, in which line breaks, quotes and backslashes
 * such as the one in C:\X stand exactly as they are printed.
 */
#include "tools/host/qwkpack/qwkpack_usage.h"

namespace brv {

// The header's extern declaration gives this constant external linkage; without that include, a
// const at namespace scope would be private to this file and users of the header would not link. A
// closing parenthesis directly followed by a double quote ends the literal, so the text must not
// contain that pair. Defaults and widths are typed by hand: a change to the parser, such as
// another default than 0xE1 for active, has to be repeated here.
const char* const kQwkpackUsage = R"(Usage: qwkpack msg|rep|qwk INPUT OUTPUT
       qwkpack list FILE
  msg   OUTPUT is a QWK message file (128-byte blocks)
  rep   OUTPUT is a reply packet: a ZIP holding <BBSID>.MSG
  qwk   OUTPUT is a QWK packet: a ZIP holding MESSAGES.DAT
  list  prints the messages of a message file, .REP or .QWK in the input
        form below (so a listing can be built again)
INPUT - reads standard input. Paths: DOS (C:\X through BRV_DRIVE_C) or Linux.

Input: one directive per line; # starts a comment line; key=value options
separated by blanks, "..." quotes blanks ("" is one quote); a last token
<<END takes the following lines verbatim, up to a line END, as the text.
  bbs ID [header="text"]        the BBS ID: block 0 (header= replaces its
                                text) and the .MSG name in a reply packet
  message key=value ... [<<END  one message; its text lines end in 0xE3
  text lines
  END]
Message keys (texts at most their QWK width; stored blank-padded):
  status=C      status character ("*" private)           default " "
  number=N      message number (7)                       default 1, 2, ...
  date=MM-DD-YY time=HH:MM                               default now
  to= from= subject=   (25 each)                         to=ALL
  password= (12)  ref= (8)                               blank
  conf=N        conference, 0-65535 (little-endian at 123)  default 0
  blocks=TEXT   block count text (6) instead of the computed count
  active=N      active flag byte                         default 0xE1
  logical=N     logical message number, tag=N network tag   default 0
  pad=space|nul what fills the last text block           default space
Exit code 0 on success; 1 on an error, printed as "qwkpack: FILE:LINE: message".
)";

}  // namespace brv
