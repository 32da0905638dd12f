// The checks of one FileRecord, in the host's order: expiry (d), existence
// and long description file (c), then for a live record size (s), date (t)
// and file_id.diz import (z), or for a deleted one the removal of its file.
// Each action is one line in the log; in report mode nothing changes and
// the line goes to the report.
#pragma once

#include <cstdint>
#include <string>

#include "fbasefix/cdrom_drives.h"
#include "fbasefix/file_lookup.h"
#include "fbasefix/run_files.h"
#include "fbasefix/run_options.h"
#include "hostdata/file_paths.h"
#include "hostdata/file_record.h"
#include "hostdata/system_record.h"

namespace brv {

struct CheckContext {
  const SystemRecord& system;
  const RunOptions& options;
  const RunFiles& files;
  FilePathResolver& resolver;
  CdromDrives& cdromDrives;
  std::string extractTemplate;  // a command with one "%s" for the archive
  FileLooks looks{};            // the data file's directories, each opened once
};

struct CheckResult {
  bool changed = false;         // the record must be written back
  bool deletedStepRan = false;  // counts toward the files deleted
  bool unreadArchive = false;   // the archiver failed on its archive: counted in the summary
  bool runFails = false;        // a write failed, the record is left alone: the run ends with 1
  Result error =
      rc::ok;  // not 0: filebase.brv failed or the current directory is lost; stop the run
};

CheckResult checkRecord(CheckContext& context, FileRecord& record);

}  // namespace brv
