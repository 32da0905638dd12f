// The lines of a batch script (.cmd / .bat), as the host's interpreter reads
// them: LF or CR LF ends a line, a Ctrl-Z ends the script.
#pragma once

#include <string>
#include <vector>

namespace brv {

std::vector<std::string> splitScriptLines(const std::string& text);

// True when `path` names a batch script: it ends in ".cmd" or ".bat" (any
// case).
bool isBatchScriptName(const std::string& path);

}  // namespace brv
