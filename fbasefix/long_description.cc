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

// Exit codes of the extract command that the run tells apart.
constexpr int kNoSuchMember = 11;  // the archive holds no file_id.diz
constexpr int kCannotWrite = 50;   // a disk full, or the bound on what it writes
constexpr int kNoProgram = 127;    // the interpreter found no such program

// Why an extracted file_id.diz is not taken; empty when it is.
std::string refusal(Extracted extracted, const std::string& fullPath) {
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

// An archiver that ended in error (1 is a warning) may have left the
// description cut: nothing it wrote is taken. One that could not write
// stopped at the bound when the disk still has room for all of it: the
// member is too large, which is the archive's fault, not the run's.
void archiverFailed(ExtractionDirectory& scratch, int exitCode, const std::string& fullPath,
                    const std::function<void(const std::string&)>& note,
                    DescriptionOutcome* outcome) {
  if (exitCode == kCannotWrite && scratch.hasRoomFor(kExtractBound)) {
    note(refusal(Extracted::tooLarge, fullPath));
    return;
  }
  note(formatText("%s: extracting file_id.diz failed (%d) - record left alone",
                  shownText(fullPath).c_str(), exitCode));
  outcome->unreadable = true;
  // A damaged or foreign upload is the caller's; a write that failed, or no
  // extractor at all, would fail every archive alike.
  outcome->runFails = exitCode == kCannotWrite || exitCode == kNoProgram || exitCode < 0;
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
                             const std::function<void(const std::string&)>& note,
                             DescriptionOutcome* outcome) {
  *outcome = DescriptionOutcome{};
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
                    shownText(fullPath).c_str(), made.code()));
    outcome->unreadable = outcome->runFails = true;
    return rc::ok;
  }
  int exitCode = -1;
  Result back = scratch.run(extractCommand(import.extractTemplate, archive),
                            ChildLimits{kExtractBound}, &exitCode);
  if (back != rc::ok) return back;
  if (exitCode == kNoSuchMember) return rc::ok;
  if (exitCode >= 2 || exitCode < 0) {
    archiverFailed(scratch, exitCode, fullPath, note, outcome);
    return rc::ok;
  }
  std::string diz;
  Extracted extracted = extractedDescription(scratch.path(), &diz);
  if (extracted == Extracted::none) return rc::ok;  // none in the archive, or an encrypted one
  if (std::string why = refusal(extracted, fullPath); !why.empty()) {
    note(why);
    return rc::ok;
  }
  if (!import.reportOnly) {
    if (moveFile(diz, longDescPath(import.system, record))) {
      record.hasLongDesc = 1;
      outcome->changed = true;
    } else {
      outcome->runFails = true;  // the move said why; target and source are as they were
    }
  }
  note(formatText("%s contains unused file_id.diz", shownText(fullPath).c_str()));
  return rc::ok;
}

}  // namespace brv
