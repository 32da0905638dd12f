// filebase.brv (record k - 1 for base k, scrambled), the area directories
// of every base and the (empty) data files of the extended bases.
#include <algorithm>
#include <string>

#include "hostdata/file_base_record.h"
#include "tools/host/brvhost/host_files.h"
#include "tools/host/brvhost/scrambled_record.h"
#include "tools/host/brvhost/write_steps.h"

namespace brv {
namespace {

// Empty area slots are skipped. The data file is made empty, and only if the base asks for it and
// names a path.
bool layOutBase(const FileBaseEntry& base, DescriptionError* error) {
  for (const std::string& dir : base.record.areaDir)
    if (!dir.empty() && !makeDirectoryFor(base.line, dir, error)) return false;
  if (!base.createDataFile || base.record.dataFilePath.empty()) return true;
  return writeFileFor(base.line, base.record.dataFilePath, "", error);
}

}  // namespace

bool writeFileBases(const HostDescription& host, DescriptionError* error) {
  int records = host.fileBaseRecords;
  // The last key is the highest base, so fileBaseRecords=3 with bases 1 and 5 gives five records.
  if (!host.fileBases.empty()) records = std::max(records, host.fileBases.rbegin()->first);
  if (records == 0) return true;
  // Without any filebase line, a write error is reported at the system line.
  int line = host.fileBases.empty() ? host.systemLine : host.fileBases.begin()->second.line;
  std::string bytes;
  for (int base = 1; base <= records; base++) {
    auto it = host.fileBases.find(base);
    if (it != host.fileBases.end() && !layOutBase(it->second, error)) return false;
    // A base that is not described still gets a default record, scrambled like the rest; leaving
    // it out would shift every later base from its place.
    bytes += scrambledRecord(it == host.fileBases.end() ? FileBaseRecord{} : it->second.record);
  }
  return writeFileFor(line, inDirectory(host.system.ses_dir(), "filebase.brv"), bytes, error);
}

}  // namespace brv
