// AREALINK: the interactive editor of RMAIL.MAP, the host's table of where
// mail from each message base of each remote system is placed.
#include "arealink/arealink_run.h"
#include "lib/standard_options.h"

namespace {

constexpr char kUsage[] = R"(Usage: arealink
Edits RMAIL.MAP, the table of which local message base receives mail from
each message base of a remote system. Start it in the host's session
directory: it opens msgbase.brv, ANCHOR.BRV and RMAIL.MAP there.
Exit code 0 after Q; 1 when msgbase.brv is missing, RMAIL.MAP is damaged,
redirected input ends while changes are unsaved, or RMAIL.MAP's close fails
after changes were saved.
)";

}  // namespace

int main(int argc, char** argv) {
  if (brv::answeredStandardOption(argc, argv, "arealink", kUsage)) return 0;
  return brv::runAreaLink();
}
