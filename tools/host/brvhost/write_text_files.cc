// The sysop's text files at their places (ANCHOR.BRV, QWK.MAP,
// COMPRESS.LST in ses_dir; remapdir.<node> in pgm_dir) and RMAIL.MAP.
#include <map>
#include <string>

#include "hostdata/remote_mail_map.h"
#include "tools/host/brvhost/write_steps.h"

namespace brv {
namespace {

// A path given in the description wins over the kind. Any kind other than the three tested here
// falls through to the remapdir file, so a new kind needs its own test before the last line.
std::string placeOf(const HostDescription& host, const TextFile& file) {
  if (!file.path.empty()) return file.path;
  const SystemRecord& s = host.system;
  if (file.kind == "anchor") return inDirectory(s.ses_dir(), "ANCHOR.BRV");
  if (file.kind == "qwkmap") return inDirectory(s.ses_dir(), "QWK.MAP");
  if (file.kind == "compress") return inDirectory(s.ses_dir(), "COMPRESS.LST");
  return inDirectory(s.pgm_dir(), "remapdir." + std::to_string(s.nodeNumber));
}

}  // namespace

bool writeTextFiles(const HostDescription& host, DescriptionError* error) {
  // Each entry is a whole file, so of two entries with the same place the later one replaces the
  // earlier.
  for (const TextFile& file : host.textFiles) {
    if (!writeFileFor(file.line, placeOf(host, file), file.bytes, error)) return false;
  }
  return true;
}

bool writeRemoteMail(const HostDescription& host, DescriptionError* error) {
  // Unlike the text files above, entries with the same path are joined: each adds one record of
  // RemoteMailMap::kSize bytes, in description order, and the file is written once after the loop.
  // Writing inside the loop would leave only the last record.
  std::map<std::string, std::pair<int, std::string>> files;  // path -> line, bytes
  for (const RemoteMailEntry& entry : host.remoteMail) {
    std::string path = entry.path;
    if (path.empty()) {
      path = inDirectory(host.system.ses_dir(), "RMAIL.MAP");
    }
    auto& file = files[path];
    // 0 means that no entry has claimed this path yet; the first one lends its line to any write
    // error.
    if (file.first == 0) file.first = entry.line;
    std::string bytes(RemoteMailMap::kSize, '\0');
    encode(entry.record, reinterpret_cast<uint8_t*>(bytes.data()));
    file.second += bytes;
  }
  for (const auto& [path, file] : files)
    if (!writeFileFor(file.first, path, file.second, error)) return false;
  return true;
}

}  // namespace brv
