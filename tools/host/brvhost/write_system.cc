// The system record file brvsinit.<node> and the directories it names.
#include <string>

#include "hostdata/system_record.h"
#include "tools/host/brvhost/host_files.h"
#include "tools/host/brvhost/write_steps.h"

namespace brv {
namespace {

// Empty slots are passed over, because a system need not use every directory field. All failures
// name the system's line, as the directories have no lines of their own here.
bool makeSystemDirectories(const HostDescription& host, DescriptionError* error) {
  const SystemRecord& s = host.system;
  for (const std::string& dir : s.directories)
    if (!dir.empty() && !makeDirectoryFor(host.systemLine, dir, error)) return false;
  for (const std::string& dir : s.area_dir)
    if (!dir.empty() && !makeDirectoryFor(host.systemLine, dir, error)) return false;
  // The field is a single character used as a directory name under txt_dir, and 0 means there is
  // none. With 'L' the directory is txt_dir\L.
  if (s.longDescSubdir != 0 && !s.txt_dir().empty())
    return makeDirectoryFor(host.systemLine,
                            inDirectory(s.txt_dir(), std::string(1, s.longDescSubdir)), error);
  return true;
}

// A path given in the description wins. Otherwise the node number forms the extension: node 3
// gives brvsinit.3 in pgm_dir.
std::string systemFilePath(const HostDescription& host) {
  if (!host.systemFile.empty()) return host.systemFile;
  return inDirectory(host.system.pgm_dir(), "brvsinit." + std::to_string(host.system.nodeNumber));
}

}  // namespace

bool writeSystem(const HostDescription& host, DescriptionError* error) {
  if (!host.hasSystem) return true;
  if (host.makeSystemDirectories && !makeSystemDirectories(host, error)) return false;
  std::string record(SystemRecord::kSize, '\0');
  encode(host.system, reinterpret_cast<uint8_t*>(record.data()));
  std::string bytes;
  // The copies are identical and lie end to end, so 3 copies give 3 * SystemRecord::kSize bytes. A
  // count of 0 still writes the file, but empty.
  for (int i = 0; i < host.systemCopies; i++) bytes += record;
  return writeFileFor(host.systemLine, systemFilePath(host), bytes, error);
}

}  // namespace brv
