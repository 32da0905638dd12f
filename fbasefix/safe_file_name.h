// File names from a data file are outside input: they reach file deletions
// and the extract command. A name that could reach another file or change
// the command is never acted on.
#pragma once

#include <string>

namespace brv {

// False for a name holding a path separator ("\", "/", ":"), "..", a quote,
// a wildcard, a character the command interpreter acts on (< > | & ^ %) or
// a control character, and for a device name (NUL, CON, LPT1.TXT, ...):
// such a name is no file of the base, and NUL and CON would reach devices.
bool fileNameIsSafe(const std::string& fileName);

// False for a path holding a quote, a character the interpreter acts on or a
// control character: it is never put into a command.
bool pathIsSafeForCommand(const std::string& path);

}  // namespace brv
