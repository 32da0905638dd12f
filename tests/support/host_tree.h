// A temporary host tree: drives as directories of a fresh scratch root
// (drive C: is <root>/c, mapped for the programs by BRV_DRIVE_C), files,
// directories and ZIP archives laid out in it, and the node's system record
// with its directory slots set by the test.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "hostdata/system_record.h"
#include "support/scratch_dir.h"

namespace brv::testing {

// The records of a file of fixed-size records (Record::kSize each, decoded
// with the host record codec); a short tail is left out.
template <class Record>
std::vector<Record> decodeRecords(const std::string& bytes) {
  std::vector<Record> records(bytes.size() / Record::kSize);
  for (size_t i = 0; i < records.size(); ++i) {
    decode(reinterpret_cast<const uint8_t*>(bytes.data()) + i * Record::kSize, &records[i]);
  }
  return records;
}

// Sets the last-write time of `linuxPath` ("mm/dd/yyyy HH:MM", local time).
void setWritten(const std::string& linuxPath, const std::string& when);

class HostTree {
 public:
  HostTree();  // makes <root>/c and maps drive C: to it
  ~HostTree();
  HostTree(const HostTree&) = delete;
  HostTree& operator=(const HostTree&) = delete;

  std::string root() const { return root_; }
  // Linux path of `below` (a path with '/') on `drive` ('C'): <root>/c/below.
  std::string onDrive(char drive, const std::string& below = "") const;

  // Maps drive `letter` to `linuxPath` (made if missing) for the tree's runs.
  void mapDrive(char letter, const std::string& linuxPath);
  // The drive mappings as BRV_DRIVE_<letter> variables.
  const std::map<std::string, std::string>& driveVariables() const { return drives_; }

  // Files and directories by Linux path; a file's directories are made.
  // A `written` time ("mm/dd/yyyy HH:MM", local time) becomes the file's
  // last-write time.
  void makeDirectory(const std::string& linuxPath) const;
  void writeFile(const std::string& linuxPath, const std::string& contents,
                 const std::string& written = "") const;
  std::string readFile(const std::string& linuxPath) const;

  // A ZIP archive holding `members` (name, contents), built with zip and
  // `zipOptions` in a staging directory that is removed afterwards; with a
  // `written` time the members and the archive get it.
  void writeZip(const std::string& linuxPath,
                const std::vector<std::pair<std::string, std::string>>& members,
                const std::string& zipOptions = "", const std::string& written = "") const;
  // A ZIP archive whose one member `name` is a symbolic link to `target`.
  void writeZipOfLink(const std::string& linuxPath, const std::string& name,
                      const std::string& target, const std::string& written = "") const;

  // The node's system record; writeSystem encodes it to `linuxPath`.
  SystemRecord system;
  // Sets its program, session, archive and text directory slots.
  void setDirectories(const std::string& pgm, const std::string& ses, const std::string& arc,
                      const std::string& txt);
  void writeSystem(const std::string& linuxPath) const;

 private:
  // Zips the names staged in zip-staging, then removes the staging.
  void zipStaged(const std::string& linuxPath, const std::string& zipOptions,
                 const std::string& names, const std::string& written) const;

  ScratchDir scratch_;
  std::string root_ = scratch_.path();
  std::map<std::string, std::string> drives_;
};

}  // namespace brv::testing
