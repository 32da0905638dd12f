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
  // Set when a data file was processed but not all of it could be done (a
  // sort that could not start): the run goes on and ends with exit code 1.
  bool somethingLeftUndone = false;
};

// Processes the data file at `dataPath`. Returns false after an error stop
// message: the run ends with exit code 1.
[[nodiscard]] bool processDataFile(PassContext& context, const std::string& dataPath);

}  // namespace brv
