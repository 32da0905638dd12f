// The interpreter's own output: lines end with CR LF as on the host; error
// messages go to the error output, so that ">nul" does not hide them.
#pragma once

#include <string>

namespace brv {

void printLine(const std::string& text);
// `text` as lib/shown_text.h shows it.
void printError(const std::string& text);

}  // namespace brv
