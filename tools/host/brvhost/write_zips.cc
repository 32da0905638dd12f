// ZIP archives made from their described members with the archive library.
#include <string>

#include "tools/host/brvhost/host_files.h"
#include "tools/host/brvhost/write_steps.h"
#include "tools/runtime/archive/zip_archive.h"

namespace brv {
namespace {

// Turns a described member into one with real contents. A sizeOnly member of size 500 becomes 500
// zero bytes, built in memory in full, so a large size costs that much memory.
ArchiveMember archiveMember(const ZipMember& member) {
  ArchiveMember result;
  result.name = member.name;
  result.bytes = member.contents.sizeOnly
                     ? std::string(static_cast<size_t>(member.contents.size), '\0')
                     : member.contents.bytes;
  result.written = member.date;
  return result;
}

bool writeZip(const ZipArchive& zip, DescriptionError* error) {
  std::vector<ArchiveMember> members;
  for (const ZipMember& member : zip.members) members.push_back(archiveMember(member));
  std::string linuxPath, message;
  if (!resolveAt(error, zip.line, zip.path, &linuxPath)) return false;
  // The archive's own date is optional and separate from its members' dates. It is set last, since
  // writing the archive would change it.
  bool ok = writeZipFile(linuxPath, members, &message) &&
            (!zip.date || setMoment(linuxPath, *zip.date, &message));
  return ok || failAt(error, zip.line, message);
}

}  // namespace

bool writeZips(const HostDescription& host, DescriptionError* error) {
  // The first archive that fails ends the step; those already written remain.
  for (const ZipArchive& zip : host.zips)
    if (!writeZip(zip, error)) return false;
  return true;
}

}  // namespace brv
