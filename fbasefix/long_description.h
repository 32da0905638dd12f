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

// For a record whose name holds ".ZIP" and that has no long description
// file yet: extracts file_id.diz in a private directory and moves it to the
// long-description path when it is a regular file of at most 64 KiB.
// `note` receives the finding line; `*changed` is set when the record
// changed (hasLongDesc set). Fails only when the run must stop (its current
// directory is lost).
[[nodiscard]] Result importLongDescription(const LongDescriptionImport& import, FileRecord& record,
                                           const std::string& fullPath,
                                           const std::function<void(const std::string&)>& note,
                                           bool* changed);

}  // namespace brv
