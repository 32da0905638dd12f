/*
 * Moves message files between disk and memory, bare or inside a ZIP. Writing picks the container
 * from the kind, while reading looks only at the content, so a file's name doesn't matter.
 */
#include "tools/host/qwkpack/qwk_packet_file.h"

#include <fstream>

#include "lib/text_case.h"
#include "tools/host/description/description_reader.h"
#include "tools/runtime/archive/zip_archive.h"

namespace brv {
namespace {

bool isMessageMember(const std::string& name) {
  // Without a slash, npos + 1 wraps to 0 and the whole name is taken.
  std::string base = upperText(name.substr(name.find_last_of('/') + 1));
  return base == "MESSAGES.DAT" ||
         (base.size() > 4 && base.compare(base.size() - 4, 4, ".MSG") == 0);
}

bool writePlain(const std::string& path, const std::string& bytes, std::string* error) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  // Checked after close(), which flushes, so a failed open, write or flush all show up here.
  if (!out) *error = "cannot write " + path;
  return static_cast<bool>(out);
}

}  // namespace

bool writeQwkOutput(const std::string& kind, const QwkInput& input, const std::string& linuxPath,
                    std::string* error) {
  std::string bytes = qwkMessageFile(input.packet);
  if (kind == "msg") return writePlain(linuxPath, bytes, error);
  // Any kind other than "msg" and "rep" ends up as MESSAGES.DAT; the caller must check the word
  // first.
  std::string member = kind == "rep" ? input.bbsId + ".MSG" : "MESSAGES.DAT";
  return buildZip(linuxPath, {{member, bytes, std::nullopt}}, error);
}

bool readQwkOutput(const std::string& linuxPath, QwkPacket* packet, std::string* error) {
  std::string bytes;
  if (!readWholeFile(linuxPath, &bytes)) {
    *error = "cannot read " + linuxPath;
    return false;
  }
  if (bytes.compare(0, 4, "PK\x03\x04") == 0) {
    std::vector<ArchiveMember> members;
    if (!unpackZip(linuxPath, &members, error)) return false;
    const ArchiveMember* found = nullptr;
    for (const ArchiveMember& m : members)
      if (!found && isMessageMember(m.name)) found = &m;
    if (!found) {
      *error = linuxPath + " holds no .MSG member and no MESSAGES.DAT";
      return false;
    }
    // Copied out because found points into members, which ends with this block.
    bytes = found->bytes;
  }
  return readQwkMessageFile(bytes, packet, error);
}

}  // namespace brv
