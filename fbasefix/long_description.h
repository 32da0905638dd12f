// Option z: a ZIP archive's file_id.diz becomes the record's long
// description file.
#pragma once

#include <functional>
#include <string>

#include "hostdata/file_record.h"
#include "hostdata/system_record.h"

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
// file yet: extracts file_id.diz into the current directory and moves it to
// the long-description path. `note` receives the finding line. Returns true
// when the record changed (hasLongDesc set).
bool importLongDescription(const LongDescriptionImport& import, FileRecord& record,
                           const std::string& fullPath,
                           const std::function<void(const std::string&)>& note);

}  // namespace brv
