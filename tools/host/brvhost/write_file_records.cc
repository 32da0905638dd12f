// The records of every file base's data file, in description order; the
// position byte is the record's index modulo 256 unless given.
#include <algorithm>
#include <map>
#include <string>

#include "hostdata/file_record.h"
#include "tools/host/brvhost/host_files.h"
#include "tools/host/brvhost/write_steps.h"

namespace brv {
namespace {

// Which data file a record goes to: its own datafile=, base 0's FILE.DAT,
// or the extended base's data file (FILE.DAT of ses_dir when that is empty).
bool dataFileOf(const HostDescription& host, const FileRecordEntry& entry, std::string* path,
                DescriptionError* error) {
  if (!entry.dataFile.empty()) {
    *path = entry.dataFile;
    return true;
  }
  std::string fileDat = inDirectory(host.system.ses_dir(), "FILE.DAT");
  if (entry.base == 0) {
    *path = fileDat;
    return true;
  }
  auto it = host.fileBases.find(entry.base);
  if (it == host.fileBases.end())
    return failAt(error, entry.line,
                  "file base " + std::to_string(entry.base) +
                      " is not described (add a filebase line or datafile=)");
  std::string stored = it->second.record.dataFilePath;
  stored.erase(std::remove(stored.begin(), stored.end(), ' '), stored.end());
  *path = stored.empty() ? fileDat : stored;
  return true;
}

struct DataFile {
  int line = 0;
  std::string bytes;
};

}  // namespace

bool writeFileRecords(const HostDescription& host, DescriptionError* error) {
  if (host.fileRecords.empty()) return true;
  std::map<std::string, DataFile> files;  // by Linux path
  for (const FileRecordEntry& entry : host.fileRecords) {
    std::string path, linuxPath;
    if (!dataFileOf(host, entry, &path, error)) return false;
    if (!resolveAt(error, entry.line, path, &linuxPath)) return false;
    DataFile& file = files[linuxPath];
    if (file.line == 0) file.line = entry.line;
    FileRecord record = entry.record;
    uint32_t index = static_cast<uint32_t>(file.bytes.size() / FileRecord::kSize);
    record.positionByte = entry.position ? *entry.position : static_cast<uint8_t>(index & 0xFF);
    std::string bytes(FileRecord::kSize, '\0');
    encode(record, reinterpret_cast<uint8_t*>(bytes.data()));
    file.bytes += bytes;
  }
  for (const auto& [linuxPath, file] : files) {
    std::string message;
    if (!writeWholeFile(linuxPath, file.bytes, &message)) return failAt(error, file.line, message);
  }
  return true;
}

}  // namespace brv
