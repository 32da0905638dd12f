/*
 * Builds a ZIP from members held in memory, reads one back, and makes and removes scratch
 * directories. Building opens the archive for replacement, adds the members in the given order and
 * ends with commit. Unpacking walks the entries and gathers the chunks of each file into a string,
 * whatever reader its method needs. Both stop at the first failure.
 */
#include "tools/runtime/archive/zip_archive.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/linux_entries.h"
#include "platform/private_directory.h"
#include "tools/runtime/archive/member_reading.h"
#include "tools/runtime/archive/zip_file.h"

namespace brv {
namespace {

// A member without a date stays without one; a 0 would mean the epoch itself.
std::optional<int64_t> secondsOf(const std::optional<FileMoment>& moment) {
  if (!moment) return std::nullopt;
  return momentSeconds(*moment);
}

bool readWhole(ZipFile& zip, const ZipEntry& entry, ArchiveMember* member, std::string* error) {
  member->name = entry.name;
  member->bytes.clear();
  // This sink accepts every chunk, so a false result comes from the reading side. The member may
  // then hold part of its bytes.
  ChunkSink append = [&](const char* data, size_t length) {
    member->bytes.append(data, length);
    return true;
  };
  return readAnyMethod(zip, entry, append, error) == ReadOutcome::ok;
}

}  // namespace

bool makeScratchDirectory(std::string* path, std::string* error) {
  if (makeUniquePrivateDirectory(scratchDirectoryRoot(), "brvtool-", path) == rc::ok) return true;
  *error = "cannot make a temporary directory";
  return false;
}

// a scratch folder left behind costs only space
void removeScratchDirectory(const std::string& path) { (void)removeTree(path); }

bool buildZip(const std::string& linuxArchive, const std::vector<ArchiveMember>& members,
              std::string* error) {
  if (members.empty()) {
    *error = "an archive needs at least one member";
    return false;
  }
  std::error_code ec;
  // With ec given, a filesystem error does not throw, and its value is not looked at: a bare file
  // name has an empty parent path, which may report an error though no directory is needed.
  std::filesystem::create_directories(std::filesystem::path(linuxArchive).parent_path(), ec);
  ZipFile zip;
  if (!zip.open(linuxArchive, OpenMode::replace, error)) return false;
  for (const ArchiveMember& member : members) {
    if (!zip.addBytes(member.name, member.bytes, secondsOf(member.written), error)) return false;
  }
  return zip.commit(error);
}

bool unpackZip(const std::string& linuxArchive, std::vector<ArchiveMember>* members,
               std::string* error) {
  members->clear();
  ZipFile zip;
  if (!zip.open(linuxArchive, OpenMode::read, error)) return false;
  for (const ZipEntry& entry : zip.entries()) {
    // Special members, such as devices, are skipped along with directories and links.
    if (entry.type != MemberType::file) continue;
    ArchiveMember member;
    // Members read before the failure stay in the vector, still unsorted.
    if (!readWhole(zip, entry, &member, error)) return false;
    members->push_back(std::move(member));
  }
  // Compares bytes, so "B" sorts before "a"; members with equal names come in no fixed order.
  std::sort(members->begin(), members->end(),
            [](const ArchiveMember& a, const ArchiveMember& b) { return a.name < b.name; });
  return true;
}

}  // namespace brv
