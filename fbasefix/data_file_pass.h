// One data file of the run: the record loop with the checks, the date sort,
// and the summary lines.
#pragma once

#include <string>

#include "fbasefix/record_checks.h"
#include "lib/archiver.h"

namespace brv {

struct PassContext {
  const SystemRecord& system;
  const RunOptions& options;
  const RunFiles& files;
  FilePathResolver& resolver;
  CdromDrives& cdromDrives;
  ArchiverDirs archiverDirs;
  // Set by a pass that went on after a failure it left a record or a data
  // file alone for (an archive that could not be written out, a move that
  // failed, a sort that could not start): the run ends with exit code 1.
  bool endsInError = false;
};

// Processes the data file at `dataPath`. Returns false after an error stop
// message: the run ends with exit code 1.
[[nodiscard]] bool processDataFile(PassContext& context, const std::string& dataPath);

}  // namespace brv
