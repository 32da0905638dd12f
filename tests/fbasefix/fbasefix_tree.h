// The host tree of fbasefix's end-to-end tests, on the shared HostTree:
// drive C: with the program, session, text and file area directories,
// drive E: for a CD-ROM, a brvsinit.1, data files and filebase.brv written
// through the host record codecs.
//
//   C:\BRV\PGM   pgm_dir (brvsinit.1, FBASEFIX.LOG/RPT; the current dir)
//   C:\BRV\SES   ses_dir (FILE.DAT, filebase.brv, CD-ROM catalogues)
//   C:\BRV\TXT   txt_dir, long descriptions in C:\BRV\TXT\L
//   C:\FILES\A   area A of base 0 (B, C alike)
//   E:\          a CD-ROM drive
#pragma once

#include <string>
#include <vector>

#include "hostdata/file_base_record.h"
#include "hostdata/file_record.h"
#include "support/host_tree.h"
#include "support/whole_files.h"
#include "tests/fbasefix/program_run.h"

namespace brv::testing {

class FbasefixTree : public HostTree {
 public:
  FbasefixTree();

  // Linux path of a host path below a drive: path("C", "BRV/SES/FILE.DAT").
  std::string path(const std::string& drive, const std::string& below) const;
  std::string c(const std::string& below) const { return path("c", below); }

  // The system record as C:\BRV\PGM\brvsinit.1.
  void writeSystem() const;

  // Files on disk, with a last-write time ("mm/dd/yyyy HH:MM", local time).
  void writeFile(const std::string& linuxPath, const std::string& contents,
                 const std::string& written = "06/15/1995 10:20") const;
  // A ZIP archive holding `members` (name, contents), built with zip -X and
  // `zipOptions` ("-e -P pw" encrypts), dated like writeFile's default.
  void writeZip(const std::string& linuxPath,
                const std::vector<std::pair<std::string, std::string>>& members,
                const std::string& zipOptions = "") const;
  // A ZIP archive whose one member `name` is a symbolic link to `target`,
  // dated alike.
  void writeZipOfLink(const std::string& linuxPath, const std::string& name,
                      const std::string& target) const;

  // A live record of file `name` in `area` of `base`, dated like writeFile.
  static FileRecord record(const std::string& name, char area, uint8_t base = 0);
  void writeDataFile(const std::string& linuxPath, const std::vector<FileRecord>& records) const;
  std::vector<FileRecord> readDataFile(const std::string& linuxPath) const;
  // An extended base on `dataFile`, its area A in C:\FILES\B.
  static FileBaseRecord fileBase(const std::string& dataFile, uint16_t active = 1);
  // filebase.brv in ses_dir, record k - 1 for base k, scrambled.
  void writeFileBases(const std::vector<FileBaseRecord>& bases) const;

  ProgramRun fbasefix(const std::vector<std::string>& arguments) const;
  ProgramRun fbasefix(const std::string& options) const {
    return fbasefix({"brvsinit.1", options});
  }
  ProgramSetup setup() const;

  std::string log() const;
  std::string report() const;
};

bool exists(const std::string& linuxPath);
// The lines of a log or report after its header and rule line.
std::vector<std::string> bodyLines(const std::string& text);

}  // namespace brv::testing
