// Option z: a ZIP archive's file_id.diz becomes the record's long
// description file.
#pragma once

#include <functional>
#include <string>

#include "hostdata/file_record.h"
#include "hostdata/system_record.h"
#include "platform/result.h"

namespace brv {

struct LongDescriptionImport {
  const SystemRecord& system;
  const std::string& extractTemplate;  // one "%s" for the archive
  bool reportOnly;
};

// The extract command: the template with its "%s" replaced by the archive
// path (quoted when it holds blanks), then " file_id.diz".
std::string extractCommand(const std::string& extractTemplate, const std::string& archive);

// What became of one record's import.
struct DescriptionOutcome {
  bool changed = false;     // hasLongDesc set: the record is written back
  bool unreadable = false;  // the archiver failed on the archive: counted in the summary
  bool runFails = false;    // a write failed (the extract or the move): the run ends with 1
};

// For a record whose name holds ".ZIP" and that has no long description
// file yet: extracts file_id.diz in a private directory and moves it to the
// long-description path when it is a regular file of at most 64 KiB.
// `note` receives the finding line. An archiver that fails (exit code 2 or
// more, 11 being "no such member") is noted and counted; one that could not
// write (50, when the disk rather than the 68 KiB bound stopped it) or did
// not run, and a move that fails, also make the run end with exit code 1.
// A damaged or foreign upload (2, 3) does not. Fails only when the run must
// stop (its current directory is lost).
Result importLongDescription(const LongDescriptionImport& import, FileRecord& record,
                             const std::string& fullPath,
                             const std::function<void(const std::string&)>& note,
                             DescriptionOutcome* outcome);

}  // namespace brv
