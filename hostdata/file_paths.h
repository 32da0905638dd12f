// Where the file of a FileRecord lies: CD-ROM catalogue, base 0's area
// slots of the SystemRecord, or an extended base's areaDir; and where its
// long description lies.
#pragma once

#include <array>
#include <map>
#include <string>

#include "hostdata/file_record.h"
#include "hostdata/system_record.h"
#include "platform/owned_file.h"
#include "platform/result.h"

namespace brv {

// The long-description directory (txt_dir, the sub-directory character)
// joined with fileName.
std::string longDescPath(const SystemRecord& system, const FileRecord& record);

// Keeps filebase.brv open from its first use to the end of the run.
class FilePathResolver {
 public:
  explicit FilePathResolver(const SystemRecord& system) : system_(system) {}
  FilePathResolver(const FilePathResolver&) = delete;
  FilePathResolver& operator=(const FilePathResolver&) = delete;

  // The full path of the record's file. With a CD-ROM drive: the decoded
  // catalogue entry joined with fileName; a missing catalogue (2 or 3 on
  // opening it) prints
  // CR LF BEL " Error: File \"%s\" not found!" CR LF, one that cannot be
  // opened CR LF BEL " Error %u Opening \"%s\"" CR LF, and both fall back to
  // the area directory; an entry that cannot be read prints "Error %u
  // reading \"%s\"" CR LF and returns the code (the caller ends with exit
  // code 1, the record left alone). Area directory: the SystemRecord slot for base 0,
  // the FileBaseRecord's areaDir otherwise (an inactive or missing record
  // gives an empty directory). When filebase.brv cannot be opened or read
  // prints "Error %u opening \"%s\"" or "Error %u reading \"%s\"" CR LF and
  // returns the code: the caller leaves the record alone and ends with exit
  // code 1.
  Result resolveFilePath(const FileRecord& record, std::string* path);

  // The area directories of an extended base are read from filebase.brv
  // once and kept until this call: at the start of each data file, so that
  // a change the host makes there is seen by the next one.
  void forgetFileBaseRecords() { areaDirs_.clear(); }

 private:
  using AreaDirs = std::array<std::string, 26>;
  Result areaDirectory(const FileRecord& record, std::string* directory);
  Result areaDirsOf(int base, const AreaDirs** dirs);

  const SystemRecord& system_;
  OwnedFile fileBase_;                // only read
  std::map<int, AreaDirs> areaDirs_;  // by base number
};

}  // namespace brv
