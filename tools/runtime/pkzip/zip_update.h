// How pkzip2 brings one named file into an archive. A member is the file's
// when its stored name equals the file's name without regard to case; it
// takes the file's spelling when replaced. -u and -f replace it whenever
// the file's contents differ from the packed copy (size or CRC), never by
// date: dates have 2-second steps and shift with the clock.
#pragma once

#include <string>
#include <vector>

#include "tools/runtime/archive/zip_file.h"
#include "tools/runtime/pkzip/archiver_arguments.h"

namespace brv {

enum class FileChange { added, replaced, unchanged, skipped };

class ZipUpdate {
 public:
  ZipUpdate(ZipFile& zip, ZipAction action);

  // `linuxPath` is the file, stored under its last component.
  [[nodiscard]] bool bring(const std::string& linuxPath, FileChange* change, std::string* error);

 private:
  const ZipEntry* memberNamed(const std::string& name) const;
  bool differs(const ZipEntry& member, const std::string& linuxPath) const;

  ZipFile& zip_;
  ZipAction action_;
  std::vector<ZipEntry> members_;   // as the archive held them at open
  std::vector<std::string> added_;  // stored names brought in by this run
};

}  // namespace brv
