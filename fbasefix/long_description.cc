#include "fbasefix/long_description.h"

#include "fbasefix/extraction_directory.h"
#include "fbasefix/file_move.h"
#include "fbasefix/safe_file_name.h"
#include "hostdata/file_paths.h"
#include "lib/command_argument.h"
#include "lib/console.h"
#include "lib/file_access.h"
#include "lib/shown_text.h"
#include "lib/text_case.h"
#include "platform/drives.h"
#include "platform/file_info.h"
#include "platform/file_kind.h"
#include "platform/paths.h"

namespace brv {
namespace {

constexpr const char* kDescriptionMember = "file_id.diz";
// The largest description taken. The extractor may write a little more, so
// that a member just too long is seen whole and refused rather than cut;
// a bomb ends at the bound instead of filling the disk.
constexpr uint32_t kLargestDescription = 64 * 1024;
constexpr uint64_t kExtractBound = kLargestDescription + 4 * 1024;

enum class Extracted { none, taken, notAFile, tooLarge };

bool wantsDescription(const SystemRecord& system, const FileRecord& record) {
  if (upperText(record.fileName).find(".ZIP") == std::string::npos) return false;
  return record.hasLongDesc == 0 || !fileExists(longDescPath(system, record));
}

// The archive's Linux path from the root, since the command runs in another
// directory; false when no regular file is there.
bool archiveToExtract(const std::string& fullPath, std::string* archive) {
  FileKind kind = FileKind::other;
  if (translatePath(fullPath, archive) != rc::ok ||
      queryFileKind(*archive, true, &kind) != rc::ok || kind != FileKind::regular) {
    return false;
  }
  if ((*archive)[0] != '/') *archive = currentDirectory() + "/" + *archive;
  return true;
}

// The file_id.diz the extractor left in `directory`, in any letter case; it
// is taken only as a regular file, never through a link.
Extracted extractedDescription(const std::string& directory, std::string* diz) {
  FileKind kind = FileKind::other;
  if (translatePath(directory + "/" + kDescriptionMember, diz) != rc::ok ||
      queryFileKind(*diz, false, &kind) != rc::ok) {
    return Extracted::none;
  }
  if (kind != FileKind::regular) return Extracted::notAFile;
  FileInfo info;
  if (queryPathInfo(*diz, &info) != rc::ok) return Extracted::none;
  return info.size > kLargestDescription ? Extracted::tooLarge : Extracted::taken;
}

// Why an extracted file_id.diz is not taken; empty when it is.
std::string refusal(Extracted extracted, int exitCode, const std::string& fullPath) {
  // An archiver that ended in error (a disk full, say; 1 is a warning) may
  // have left the description cut.
  if (exitCode >= 2) {
    return formatText("%s: extracting file_id.diz failed (%d) - record left alone",
                      shownText(fullPath).c_str(), exitCode);
  }
  if (extracted == Extracted::notAFile) {
    return formatText("%s: file_id.diz is not a regular file - not taken",
                      shownText(fullPath).c_str());
  }
  if (extracted == Extracted::tooLarge) {
    return formatText("%s: file_id.diz is larger than 64 KiB - not taken",
                      shownText(fullPath).c_str());
  }
  return {};
}

}  // namespace

std::string extractCommand(const std::string& extractTemplate, const std::string& archive) {
  std::string command = extractTemplate;
  size_t slot = command.find("%s");
  if (slot != std::string::npos) command.replace(slot, 2, commandArgument(archive));
  return command + " " + kDescriptionMember;
}

Result importLongDescription(const LongDescriptionImport& import, FileRecord& record,
                             const std::string& fullPath,
                             const std::function<void(const std::string&)>& note, bool* changed) {
  *changed = false;
  std::string archive;
  if (!wantsDescription(import.system, record) || !archiveToExtract(fullPath, &archive)) {
    return rc::ok;
  }
  if (!pathIsSafeForCommand(archive) || archive.find('\\') != std::string::npos) {
    note(formatText("%s has an unsafe path - no command run", shownText(fullPath).c_str()));
    return rc::ok;
  }
  ExtractionDirectory scratch;
  if (Result made = scratch.make(); made != rc::ok) {
    note(formatText("%s: no directory to extract file_id.diz in (error %u) - record left alone",
                    shownText(fullPath).c_str(), made));
    return rc::ok;
  }
  int exitCode = -1;
  Result back = scratch.run(extractCommand(import.extractTemplate, archive),
                            ChildLimits{kExtractBound}, &exitCode);
  if (back != rc::ok) return back;
  std::string diz;
  Extracted extracted = extractedDescription(scratch.path(), &diz);
  if (extracted == Extracted::none) return rc::ok;
  if (std::string why = refusal(extracted, exitCode, fullPath); !why.empty()) {
    note(why);
    return rc::ok;
  }
  if (!import.reportOnly && moveFile(diz, longDescPath(import.system, record))) {
    record.hasLongDesc = 1;
    *changed = true;
  }
  note(formatText("%s contains unused file_id.diz", shownText(fullPath).c_str()));
  return rc::ok;
}

}  // namespace brv
