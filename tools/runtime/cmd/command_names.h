// Names on a command line: which internal command a word is, whether it is
// a drive change, which arguments are host paths, and the names under which
// an external program is looked up.
#pragma once

#include <string>
#include <vector>

namespace brv {

enum class InternalCommand { none, copy, rename, del, chdir, echo, rem, exit, dir, tree, call };

// The internal command `word` names (any case), or none.
InternalCommand internalCommandOf(const std::string& word);

// "cd.." and "cd\x" (also "chdir"): a directory change glued to its path,
// as the host's interpreter takes it; stores the path.
bool isGluedDirectoryChange(const std::string& word, std::string* path);

// True for "L:" alone (a drive change); stores the upper-case letter.
bool isDriveChange(const std::string& word, char* letter);

// True when `path` begins with a drive letter and a colon; stores the
// upper-case letter.
bool hasDriveLetter(const std::string& path, char* letter);

// Arguments that are host paths: they hold a backslash or begin with a
// drive letter and a colon.
bool isPathArgument(const std::string& argument);

bool hasWildcards(const std::string& name);

// A switch of an internal command: "/y", "/-y", "/a:h". Anything longer
// that begins with "/" is a Linux path.
bool isSwitch(const std::string& argument);

// The last component of `path` (after the last "\", "/" or drive colon).
std::string lastComponent(const std::string& path);
// The ending of the last component, dot included ("" when none).
std::string fileEnding(const std::string& path);

// Names to try for a program named `name`, in order: as named, then with
// ".exe" and ".com" added (or, when it has one of those, without it).
std::vector<std::string> programNameCandidates(const std::string& name);

// The bare name under which the suite's own programs and PATH are searched:
// the last component, lower-cased, without ".exe" or ".com".
std::string bareProgramName(const std::string& name);

std::string lowerAscii(std::string text);

}  // namespace brv
