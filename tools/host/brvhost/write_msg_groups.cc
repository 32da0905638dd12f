// msgbase.brv (record g - 1 for group g, scrambled; undescribed groups are
// empty records) and the text directories of every described group.
#include <algorithm>
#include <filesystem>
#include <string>

#include "hostdata/msg_base_record.h"
#include "tools/host/brvhost/host_files.h"
#include "tools/host/brvhost/scrambled_record.h"
#include "tools/host/brvhost/write_steps.h"

namespace brv {
namespace {

// The letters are subdirectories of the root: letters A and B give root, root\A and root\B. An
// empty root means the group has no text directories, and its letters are then ignored.
bool makeTextDirectories(const MsgGroupEntry& group, const std::string& root,
                         DescriptionError* error) {
  if (root.empty()) return true;
  if (!makeDirectoryFor(group.line, root, error)) return false;
  for (char letter : group.letters)
    if (!makeDirectoryFor(group.line, inDirectory(root, std::string(1, letter)), error))
      return false;
  return true;
}

// The directory that will hold the group's MSG.DAT.
bool makeDataFileDirectory(const MsgGroupEntry& group, DescriptionError* error) {
  std::string path = group.record.dataFilePath;
  // Every blank is removed, inside the path as well as at its ends, so a field of blanks alone
  // counts as empty and needs no directory.
  path.erase(std::remove(path.begin(), path.end(), ' '), path.end());
  if (path.empty()) return true;
  std::string linuxPath, message;
  if (!resolveAt(error, group.line, path, &linuxPath)) return false;
  // The parent is taken from the resolved path because std::filesystem on Linux splits at '/', not
  // at the backslashes of a description path.
  std::string parent = std::filesystem::path(linuxPath).parent_path().string();
  if (!makeDirectories(parent, &message)) return failAt(error, group.line, message);
  return true;
}

// The file is long enough for both the requested count and the highest described group. With
// msgBaseRecords 2 and groups 1 and 5 described, it has five records, and groups 2 to 4 are
// default records, scrambled like the others. If group 0 alone is described and no count is given,
// no file is made.
bool writeMsgBaseFile(const HostDescription& host, int line, DescriptionError* error) {
  int records = host.msgBaseRecords;
  if (!host.msgGroups.empty()) records = std::max(records, host.msgGroups.rbegin()->first);
  if (records == 0) return true;
  std::string bytes;
  for (int group = 1; group <= records; group++) {
    auto it = host.msgGroups.find(group);
    bytes += scrambledRecord(it == host.msgGroups.end() ? MsgBaseRecord{} : it->second.record);
  }
  return writeFileFor(line, inDirectory(host.system.ses_dir(), "msgbase.brv"), bytes, error);
}

}  // namespace

bool writeMsgGroups(const HostDescription& host, DescriptionError* error) {
  if (host.msgGroups.empty() && host.msgBaseRecords == 0) return true;
  // The base file belongs to no single group, so its errors name the line of the lowest numbered
  // group, or the system's line when only a record count was given.
  int line = host.msgGroups.empty() ? host.systemLine : host.msgGroups.begin()->second.line;
  for (const auto& [number, group] : host.msgGroups) {
    const std::string& root = number == 0 ? host.system.txt_dir() : group.record.textDirectory;
    if (!makeTextDirectories(group, root, error)) return false;
    // Group 0 is left out here because its MSG.DAT lies directly in ses_dir and it has no record
    // in the base file.
    if (number != 0 && !makeDataFileDirectory(group, error)) return false;
  }
  return writeMsgBaseFile(host, line, error);
}

}  // namespace brv
