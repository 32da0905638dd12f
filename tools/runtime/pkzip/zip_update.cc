/*
 * Decides, one file at a time, whether an archive member is added, replaced or left alone. bring()
 * first drops names already seen in this run, then searches the member list copied at
 * construction, and lastly lets the action and a size and CRC comparison pick the outcome.
 */
#include "tools/runtime/pkzip/zip_update.h"

#include <algorithm>

#include "lib/text_case.h"
#include "tools/runtime/archive/file_crc.h"
#include "tools/runtime/cmd/command_names.h"

namespace brv {

ZipUpdate::ZipUpdate(ZipFile& zip, ZipAction action)
    : zip_(zip), action_(action), members_(zip.entries()) {}

const ZipEntry* ZipUpdate::memberNamed(const std::string& name) const {
  for (const ZipEntry& member : members_)
    if (sameTextIgnoringCase(member.name, name)) return &member;
  return nullptr;
}

// A file that cannot be read counts as different: the add then reports why.
bool ZipUpdate::differs(const ZipEntry& member, const std::string& linuxPath) const {
  uint32_t crc = 0;
  uint64_t size = 0;
  if (fileCrc(linuxPath, &crc, &size) != rc::ok) return true;
  return size != member.size || crc != member.crc;
}

bool ZipUpdate::bring(const std::string& linuxPath, FileChange* change, std::string* error) {
  std::string name = lastComponent(linuxPath);
  bool again = std::any_of(added_.begin(), added_.end(),
                           [&](const std::string& n) { return sameTextIgnoringCase(n, name); });
  if (again) {
    *change = FileChange::skipped;  // the first file of the name is packed
    return true;
  }
  const ZipEntry* member = memberNamed(name);
  // Recorded before the outcome is known, so a/X.TXT then b/x.txt skips the second even when
  // freshen packed neither.
  added_.push_back(name);
  if (!member) {
    *change = action_ == ZipAction::freshen ? FileChange::skipped : FileChange::added;
    return *change == FileChange::skipped || zip_.addFile(name, linuxPath, error);
  }
  // A plain add replaces without comparing, and the short-circuit spares it the CRC pass over the
  // file.
  if (action_ != ZipAction::add && !differs(*member, linuxPath)) {
    *change = FileChange::unchanged;
    return true;
  }
  *change = FileChange::replaced;
  return zip_.replaceWithFile(member->index, name, linuxPath, error);
}

}  // namespace brv
