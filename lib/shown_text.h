// Names and record fields as the console, a log or a report shows them: a
// byte below 32, DEL and a UTF-8 C1 control (C2 80 to C2 9F) become "\xNN",
// so that a name from a drive, an archive or a caller cannot move the
// cursor, end a line or send a terminal an escape sequence. Everything else,
// a backslash too, stays as it is.
#pragma once

#include <string>
#include <string_view>

namespace brv {

std::string shownText(std::string_view text);

}  // namespace brv
