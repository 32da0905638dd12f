// The text of "qwkpack --help": commands and the input format.
#pragma once

namespace brv {

extern const char* const kQwkpackUsage;

}  // namespace brv
