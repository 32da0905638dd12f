#include "fbasefix/long_description.h"

#include "fbasefix/file_move.h"
#include "fbasefix/safe_file_name.h"
#include "fbasefix/upper_copy.h"
#include "hostdata/file_paths.h"
#include "lib/archiver.h"
#include "lib/console.h"
#include "lib/file_access.h"
#include "platform/files.h"

namespace brv {
namespace {

constexpr const char* kDescriptionMember = "file_id.diz";

bool wantsDescription(const SystemRecord& system, const FileRecord& record) {
  if (upperCopy(record.fileName).find(".ZIP") == std::string::npos) return false;
  return record.hasLongDesc == 0 || !fileExists(longDescPath(system, record));
}

}  // namespace

std::string extractCommand(const std::string& extractTemplate, const std::string& archive) {
  std::string command = extractTemplate;
  size_t slot = command.find("%s");
  if (slot != std::string::npos) command.replace(slot, 2, commandArgument(archive));
  return command + " " + kDescriptionMember;
}

bool importLongDescription(const LongDescriptionImport& import, FileRecord& record,
                           const std::string& fullPath,
                           const std::function<void(const std::string&)>& note) {
  if (!wantsDescription(import.system, record)) return false;
  if (!pathIsSafeForCommand(fullPath)) {
    note(formatText("%s has an unsafe path - no command run", fullPath.c_str()));
    return false;
  }
  deleteFile(kDescriptionMember);
  runCommand(extractCommand(import.extractTemplate, fullPath));
  if (!fileExists(kDescriptionMember)) return false;
  bool changed = false;
  if (!import.reportOnly && moveFile(kDescriptionMember, longDescPath(import.system, record))) {
    record.hasLongDesc = 1;
    changed = true;
  }
  note(formatText("%s contains unused file_id.diz", fullPath.c_str()));
  return changed;
}

}  // namespace brv
