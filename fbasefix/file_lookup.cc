#include "fbasefix/file_lookup.h"

namespace brv {
namespace {

// A bound on the directories held open at once: a data file's records lie
// in its 26 areas and a few CD-ROM folders; past that the open ones are let
// go and opened again as needed.
constexpr size_t kOpenDirectories = 64;

}  // namespace

const LookedAtDirectory* FileLooks::opened(const std::string& directory) {
  auto known = directories_.find(directory);
  if (known != directories_.end()) return &known->second;
  if (failed_.count(directory) != 0) return nullptr;
  if (directories_.size() + failed_.size() >= kOpenDirectories) {
    directories_.clear();
    failed_.clear();
  }
  LookedAtDirectory looked;
  if (Result result = looked.open(directory); result != rc::ok) {
    failed_[directory] = result;
    return nullptr;
  }
  return &directories_.emplace(directory, std::move(looked)).first->second;
}

OnDisk FileLooks::look(const std::string& directory, const std::string& name, FoundOnDisk* found) {
  const LookedAtDirectory* dir = opened(directory);
  EntryLook entry;
  if (dir == nullptr || dir->look(name, false, &entry) != rc::ok) return OnDisk::missing;
  if (entry.kind == FileKind::link && dir->look(name, true, &entry) != rc::ok) {
    return OnDisk::missing;
  }
  if (entry.kind != FileKind::regular) return OnDisk::noFile;
  found->size = entry.size;
  found->written = entry.written;
  return OnDisk::regularFile;
}

OnDisk FileLooks::look(const std::string& path, FoundOnDisk* found) {
  size_t slash = path.find_last_of("\\/");
  if (slash == std::string::npos) return look(".", path, found);
  return look(path.substr(0, slash + 1), path.substr(slash + 1), found);
}

}  // namespace brv
