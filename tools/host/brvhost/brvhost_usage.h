// The text of "brvhost --help": command line and the description format in
// brief (FORMAT.md has it in full).
#pragma once

namespace brv {

extern const char* const kBrvhostUsage;

}  // namespace brv
