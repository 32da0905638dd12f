// A caller's pointer file mp<id>.ptr in pkt_dir and/or packed as
// dp<id>.zip in ptr_dir.
#include <string>

#include "hostdata/msg_ptr_file.h"
#include "tools/host/brvhost/host_files.h"
#include "tools/host/brvhost/write_steps.h"
#include "tools/runtime/archive/zip_archive.h"

namespace brv {
namespace {

// Packs the pointer file as the one member of dp<user>.zip, dated with the entry's own date. For
// user 12 the archive is dp12.zip and the member is mp12.ptr.
bool writeArchive(const HostDescription& host, const PointerFileEntry& entry,
                  const std::string& name, const std::string& bytes, DescriptionError* error) {
  std::string archive =
      inDirectory(host.system.ptr_dir(), "dp" + std::to_string(entry.user) + ".zip");
  std::string linuxPath, message;
  if (!resolveAt(error, entry.line, archive, &linuxPath)) return false;
  return writeZipFile(linuxPath, {{name, bytes, entry.date}}, &message) ||
         failAt(error, entry.line, message);
}

bool writePacketCopy(const HostDescription& host, const PointerFileEntry& entry,
                     const std::string& name, const std::string& bytes, DescriptionError* error) {
  std::string linuxPath, message;
  if (!resolveAt(error, entry.line, inDirectory(host.system.pkt_dir(), name), &linuxPath))
    return false;
  // The moment is set after the bytes, because a later write would give the file a new
  // modification time.
  bool ok =
      writeWholeFile(linuxPath, bytes, &message) && setMoment(linuxPath, entry.date, &message);
  return ok || failAt(error, entry.line, message);
}

bool writePointerFile(const HostDescription& host, const PointerFileEntry& entry,
                      DescriptionError* error) {
  // The buffer has its full size before encode() runs, since encode() gets a bare pointer and no
  // length.
  std::string bytes(MsgPtrFile::kSize, '\0');
  encode(entry.file, reinterpret_cast<uint8_t*>(bytes.data()));
  std::string name = "mp" + std::to_string(entry.user) + ".ptr";
  // The two flags are independent. With both set, a failed packet copy keeps the archive from
  // being made; with neither set, nothing is written and the entry counts as done.
  if (entry.inPacketDir && !writePacketCopy(host, entry, name, bytes, error)) return false;
  return !entry.inArchive || writeArchive(host, entry, name, bytes, error);
}

}  // namespace

bool writePointerFiles(const HostDescription& host, DescriptionError* error) {
  // Stops at the first entry that fails; files made for earlier entries stay on the disk.
  for (const auto& [user, entry] : host.pointerFiles)
    if (!writePointerFile(host, entry, error)) return false;
  return true;
}

}  // namespace brv
