// Host tree fixture of the end-to-end tests.
#include "tests/fbasefix/host_tree.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <time.h>

#include <cstdio>
#include <cstring>
#include <filesystem>

#include "hostdata/scramble_key.h"
#include "support/file_base_bytes.h"
#include "support/whole_files.h"

namespace brv::testing {
namespace fs = std::filesystem;

namespace {

// Builds the drives C: and E: as directories below root_, fills them and starts fbasefix on them.
// Files are written whole and then dated from a "mm/dd/yyyy HH:MM" text, read in the time zone
// that the constructor sets. Records are encoded into images of fixed size and joined without
// separators. Archives are made by the zip command from a staging directory that is removed after
// each one.
time_t localTime(const std::string& when) {
  struct tm t {};
  std::sscanf(when.c_str(), "%d/%d/%d %d:%d", &t.tm_mon, &t.tm_mday, &t.tm_year, &t.tm_hour,
              &t.tm_min);
  // struct tm counts months from 0 and years from 1900, so "06/15/1995" becomes month 5 and year
  // 95. The seconds stay 0 from the initialisation.
  t.tm_mon -= 1;
  t.tm_year -= 1900;
  // A negative value leaves it to mktime to find out whether daylight saving time applies.
  t.tm_isdst = -1;
  return mktime(&t);
}

void setWritten(const std::string& path, const std::string& when) {
  struct timespec times[2];
  times[0].tv_sec = times[1].tv_sec = localTime(when);
  times[0].tv_nsec = times[1].tv_nsec = 0;
  utimensat(AT_FDCWD, path.c_str(), times, 0);
}

}  // namespace

bool exists(const std::string& linuxPath) {
  struct stat info;
  return lstat(linuxPath.c_str(), &info) == 0;
}

std::vector<std::string> bodyLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find("\r\n", at);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(at, end - at));
    at = end + 2;
  }
  // Drops the header and the rule: "H\r\n--\r\nX\r\n" splits into three lines and returns only X.
  // A text of fewer than two lines is returned as it is.
  if (lines.size() >= 2) lines.erase(lines.begin(), lines.begin() + 2);
  return lines;
}

HostTree::HostTree() {
  // File times are set and read in the same zone as the program's.
  setenv("TZ", "UTC", 1);
  tzset();
  for (const char* dir : {"c/BRV/PGM", "c/BRV/SES", "c/BRV/ARC", "c/BRV/TXT/L", "c/FILES/A",
                          "c/FILES/B", "c/FILES/C", "e"}) {
    fs::create_directories(root_ + "/" + dir);
  }
  system.versionText = kHostVersion;
  system.dateStyle = 'U';
  system.nodeNumber = 1;
  system.pgm_dir() = "C:\\BRV\\PGM";
  system.ses_dir() = "C:\\BRV\\SES\\";
  system.arc_dir() = "C:\\BRV\\ARC";
  system.txt_dir() = "C:\\BRV\\TXT";
  system.longDescSubdir = 'L';
  system.area_dir[0] = "C:\\FILES\\A";
  system.area_dir[1] = "C:\\FILES\\B\\";
  system.area_dir[2] = "C:\\FILES\\C";
  writeSystem();
}

HostTree::~HostTree() = default;

std::string HostTree::path(const std::string& drive, const std::string& below) const {
  return root_ + "/" + drive + (below.empty() ? "" : "/" + below);
}

void HostTree::writeSystem() const {
  std::vector<uint8_t> bytes(SystemRecord::kSize);
  encode(system, bytes.data());
  // Building the string from a range keeps zero bytes inside the record; a conversion from a C
  // string would stop at the first one.
  writeFile(c("BRV/PGM/brvsinit.1"), std::string(bytes.begin(), bytes.end()));
}

void HostTree::writeFile(const std::string& linuxPath, const std::string& contents,
                         const std::string& written) const {
  fs::create_directories(fs::path(linuxPath).parent_path());
  writeWholeFile(linuxPath, contents);
  setWritten(linuxPath, written);
}

void HostTree::writeZip(const std::string& linuxPath,
                        const std::vector<std::pair<std::string, std::string>>& members,
                        const std::string& zipOptions) const {
  std::string staging = root_ + "/zip-staging";
  fs::create_directories(staging);
  std::string names;
  for (const auto& [name, contents] : members) {
    // writeFile creates missing parent directories, so a member may have a name such as "D/X.TXT".
    writeFile(staging + "/" + name, contents);
    names += " '" + name + "'";
  }
  zipStaged(linuxPath, "-X " + zipOptions, names);
}

void HostTree::writeZipOfLink(const std::string& linuxPath, const std::string& name,
                              const std::string& target) const {
  std::string staging = root_ + "/zip-staging";
  fs::create_directories(staging);
  // The target need not exist. The link's name must still be free, or create_symlink throws, which
  // is why zipStaged has to clear the staging directory each time.
  fs::create_symlink(target, staging + "/" + name);
  // With --symlinks zip stores the link itself; without it, the contents of the file it points to
  // would go in.
  zipStaged(linuxPath, "--symlinks", " '" + name + "'");
}

void HostTree::zipStaged(const std::string& linuxPath, const std::string& zipOptions,
                         const std::string& names) const {
  std::string staging = root_ + "/zip-staging";
  // Changing into the staging directory keeps its path out of the member names. Because of that
  // change, linuxPath has to be absolute to land in the tree. The quotes hold names with spaces
  // together.
  std::string command =
      "cd '" + staging + "' && zip -q " + zipOptions + " '" + linuxPath + "'" + names;
  fs::create_directories(fs::path(linuxPath).parent_path());
  // The std:: is needed because the member named system hides the library function. A failed zip
  // is reported on stderr, and the steps below still run.
  if (std::system(command.c_str()) != 0) std::fprintf(stderr, "zip failed: %s\n", command.c_str());
  fs::remove_all(staging);
  setWritten(linuxPath, "06/15/1995 10:20");
}

FileRecord HostTree::record(const std::string& name, char area, uint8_t base) {
  FileRecord r;
  r.area = area;
  r.markChar = '1';
  r.fileName = name;
  r.fileDate = "06/15/1995";
  r.fileTime = "10:20";
  r.description = "File " + name;
  r.addedDate = "01/01/2000";
  r.baseNumber = base;
  return r;
}

void HostTree::writeDataFile(const std::string& linuxPath,
                             const std::vector<FileRecord>& records) const {
  std::string bytes;
  for (size_t i = 0; i < records.size(); ++i) {
    FileRecord r = records[i];
    // Only the low 8 bits fit, so record 300 gets 44.
    r.positionByte = static_cast<uint8_t>(i);
    uint8_t image[FileRecord::kSize];
    encode(r, image);
    bytes.append(reinterpret_cast<char*>(image), FileRecord::kSize);
  }
  writeFile(linuxPath, bytes);
}

std::vector<FileRecord> HostTree::readDataFile(const std::string& linuxPath) const {
  std::string bytes = readWholeFile(linuxPath);
  // The division drops a partial record at the end: 187 bytes with records of 180 give one record.
  std::vector<FileRecord> records(bytes.size() / FileRecord::kSize);
  for (size_t i = 0; i < records.size(); ++i) {
    decode(reinterpret_cast<const uint8_t*>(bytes.data()) + i * FileRecord::kSize, &records[i]);
  }
  return records;
}

void HostTree::writeFileBases(const std::vector<FileBaseRecord>& bases) const {
  writeFile(c("BRV/SES/filebase.brv"), fileBaseBytes(bases));
}

ProgramSetup HostTree::setup() const {
  return ProgramSetup{c("BRV/PGM"),
                      {"BRV_DRIVE_C=" + path("c", ""), "BRV_DRIVE_E=" + path("e", ""), "TZ=UTC"}};
}

ProgramRun HostTree::fbasefix(const std::vector<std::string>& arguments) const {
  return runProgram(setup(), "fbasefix", arguments);
}

std::string HostTree::log() const { return readWholeFile(c("BRV/PGM/FBASEFIX.LOG")); }
std::string HostTree::report() const { return readWholeFile(c("BRV/PGM/FBASEFIX.RPT")); }

}  // namespace brv::testing
