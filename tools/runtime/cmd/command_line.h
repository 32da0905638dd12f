// One command line of the interpreter, split into its words and its
// redirections. Plain text handling only: nothing here touches the system,
// and no character other than blanks, double quotes, "<" and ">" means
// anything ("&", "|", ";", backquotes and "$()" are ordinary text).
#pragma once

#include <string>
#include <vector>

namespace brv {

// ">file" (handle 1), ">>file" (append), "<file" (handle 0), "2>file" and
// "2>>file" for the error output; "2>&1" and "1>&2" (also ">&2") make one
// handle a copy of another. `target` is the file as written, quotes removed;
// empty for a copy. Any other "&" form ("<&0", ">&", "2>&2") is an error.
struct Redirection {
  int handle = 1;
  bool append = false;
  std::string target;
  int copyOf = -1;  // the handle this one becomes a copy of, or -1
};

struct CommandLine {
  bool quiet = false;              // "@" in front: not echoed
  std::vector<std::string> words;  // quotes removed; empty for a blank line
  std::string argumentText;        // raw text after the first word, quotes
                                   // kept, redirections cut out, trimmed
  std::vector<Redirection> redirections;
};

// Splits `line`. Returns false with `*error` set when a redirection names no
// file, or names a handle in a form other than the copies above. A "rem"
// line (or a "::" / ":label" line) comes back as the single word "rem" with
// nothing else parsed.
bool parseCommandLine(const std::string& line, CommandLine* parsed, std::string* error);

}  // namespace brv
