/*
 * Hands the command line to the maintenance run and returns its exit code, unless a standard
 * option is answered first from the usage text.
 */
#include "fbasefix/fbasefix_run.h"
#include "lib/standard_options.h"

namespace {

constexpr char kUsage[] = R"(Usage: fbasefix BRVSINIT-PATH -OPTIONS
Maintains every file base in one run. OPTIONS is one word of letters:
  z  long descriptions from the file_id.diz inside ZIP archives
  d  delete expired files
  c  mark records of missing files deleted
  s  correct recorded sizes from the disk
  t  correct recorded dates and times from the disk
  a  sort every data file by date, oldest first
  r  report only: write FBASEFIX.RPT instead of changing records
Every action is logged to pgm_dir\FBASEFIX.LOG.
Exit code 0 after a complete run, 1 after any error, also after a run that
went on past a long description it could not extract or move into place, or
past a sort it could not do.
)";

}  // namespace

int main(int argc, char** argv) {
  // Tested before the run starts, so an answered option exits with 0 without needing a BRVSINIT
  // path or option word.
  if (brv::answeredStandardOption(argc, argv, "fbasefix", kUsage)) return 0;
  return brv::runFbasefix(argc, argv);
}
