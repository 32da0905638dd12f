// REPPOST: imports one caller's QWK reply packet into the host's message
// bases. The whole run, from the command line to the exit code.
#pragma once

namespace brv {

int runReppost(int argc, char** argv);

}  // namespace brv
