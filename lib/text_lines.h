// A whole text cut into its lines at LF; a last line without LF counts, an
// empty text has none.
#pragma once

#include <string>
#include <vector>

namespace brv {

// Whether a CR before the LF stays part of the line.
enum class LineCr { keep, drop };

std::vector<std::string> splitLines(const std::string& text, LineCr cr);

}  // namespace brv
