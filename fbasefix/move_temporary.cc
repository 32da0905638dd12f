#include "fbasefix/move_temporary.h"

#include <set>
#include <vector>

#include "platform/linux_entries.h"
#include "platform/locks.h"
#include "platform/owned_file.h"
#include "platform/paths.h"

namespace brv {
namespace {

constexpr const char* kPrefix = ".fbasefix-move.";

std::string directoryOf(const std::string& linuxPath) {
  size_t slash = linuxPath.find_last_of('/');
  return slash == std::string::npos ? "." : linuxPath.substr(0, slash == 0 ? 1 : slash);
}

// A temporary file whose lock can be taken belongs to no live move.
void removeLeftovers(const std::string& directory) {
  // One look per directory and run: a long-description directory is large.
  static std::set<std::string> swept;
  if (!swept.insert(directory).second) return;
  std::vector<std::string> names;
  if (listEntryNames(directory, &names) != rc::ok) return;  // nothing to sweep then
  for (const std::string& name : names) {
    if (name.rfind(kPrefix, 0) != 0) continue;
    std::string path = directory + "/" + name;
    OwnedFile leftover;  // only read
    if (openRegularFile(path, leftover.receive()) != rc::ok) continue;
    // a leftover that cannot be removed now is tried again by the next run
    if (lockRegion(leftover.get(), 0, 1) == rc::ok) (void)removeEntry(path);
  }
}

}  // namespace

MoveTemporary::~MoveTemporary() {
  // The copy is given up, its failure reported: closed before it is
  // removed, its close can tell nothing more.
  file_.abandon();
  // a copy that cannot be removed now is a leftover for the next run
  if (!path_.empty()) (void)removeEntry(path_);
}

Result MoveTemporary::create(const std::string& target) {
  if (Result result = translatePath(target, &targetPath_); result != rc::ok) return result;
  // Only a file is replaced, as an open for writing would (a link there is
  // replaced itself, never followed).
  EntryKind kind = EntryKind::missing;
  if (Result result = queryEntryKind(targetPath_, &kind); result != rc::ok) return result;
  if (kind == EntryKind::directory || kind == EntryKind::other) return rc::accessDenied;
  std::string directory = directoryOf(targetPath_);
  removeLeftovers(directory);
  if (Result result = createUniqueFile(directory, kPrefix, &path_, file_.receive());
      result != rc::ok) {
    path_.clear();
    return result;
  }
  file_.markWritten();  // the copy is written through handle()
  return lockRegion(file_.get(), 0, 1);
}

Result MoveTemporary::replaceTarget() {
  Result result = file_.flush();
  Result closed = file_.close();
  if (result == rc::ok) result = closed;
  if (result == rc::ok) result = replaceEntry(path_, targetPath_);
  if (result == rc::ok) path_.clear();
  return result;
}

}  // namespace brv
