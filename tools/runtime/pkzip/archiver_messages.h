// Messages and exit codes of the archiver stand-ins. The codes follow
// Info-ZIP's: 1 is a warning (a member skipped, a name matching no file),
// 2 and more are errors, which the suite's callers treat as failures.
#pragma once

#include <string>

namespace brv {

namespace exitcode {
inline constexpr int ok = 0;
inline constexpr int warning = 1;
inline constexpr int damaged = 2;     // a member's data is damaged
inline constexpr int badArchive = 3;  // not a ZIP archive, or unreadable
inline constexpr int notFound = 9;    // the archive is not there
inline constexpr int usage = 10;      // a bad command line
inline constexpr int noMatch = 11;    // a member name matched nothing
inline constexpr int nothingToDo = 12;
inline constexpr int cannotWrite = 50;  // a disk full, a size bound
}  // namespace exitcode

// Prints "program: text" as a line on the error output, its control bytes shown as \xNN.
void printArchiverError(const std::string& program, const std::string& text);

}  // namespace brv
