// Host tree fixture of the end-to-end tests.
#include "tests/fbasefix/fbasefix_tree.h"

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

// The default last-write time of the tree's files and archives.
constexpr const char* kWritten = "06/15/1995 10:20";

}  // namespace

// lstat does not follow symbolic links, so a link whose target is gone still counts as existing. A
// failure of any kind, such as a missing parent directory, gives false.
bool exists(const std::string& linuxPath) {
  struct stat info;
  return lstat(linuxPath.c_str(), &info) == 0;
}

// Splits at CRLF, keeps empty lines and accepts a last line without its CRLF. For example,
// "head\r\n----\r\nx\r\n" gives just "x".
std::vector<std::string> bodyLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find("\r\n", at);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(at, end - at));
    at = end + 2;
  }
  // With fewer than two lines nothing is dropped, so a lone header comes back as a line.
  if (lines.size() >= 2) lines.erase(lines.begin(), lines.begin() + 2);
  return lines;
}

FbasefixTree::FbasefixTree() {
  // File times are set and read in the same zone as the program's.
  setenv("TZ", "UTC", 1);
  // Makes the C library take up the new TZ at once, since not every time function rereads it. This
  // holds for the whole test process; the child gets its own TZ from setup().
  tzset();
  for (const char* dir : {"c/BRV/PGM", "c/BRV/SES", "c/BRV/ARC", "c/BRV/TXT/L", "c/FILES/A",
                          "c/FILES/B", "c/FILES/C", "e"}) {
    makeDirectory(root() + "/" + dir);
  }
  system.versionText = kHostVersion;
  system.dateStyle = 'U';
  system.nodeNumber = 1;
  setDirectories("C:\\BRV\\PGM", "C:\\BRV\\SES\\", "C:\\BRV\\ARC", "C:\\BRV\\TXT");
  system.longDescSubdir = 'L';
  system.area_dir[0] = "C:\\FILES\\A";
  // This directory ends in a backslash while its neighbours do not, so runs meet both spellings.
  system.area_dir[1] = "C:\\FILES\\B\\";
  system.area_dir[2] = "C:\\FILES\\C";
  // Comes last because it writes the fields as they stand now. A test that changes `system` later
  // has to call it again.
  writeSystem();
}

// The drive is used as given, and the constructor creates "c" and "e" in lower case. An empty
// `below` gives the drive directory without a trailing slash, as setup() uses it.
std::string FbasefixTree::path(const std::string& drive, const std::string& below) const {
  return root() + "/" + drive + (below.empty() ? "" : "/" + below);
}

void FbasefixTree::writeSystem() const {
  HostTree::writeSystem(c("BRV/PGM/brvsinit.1"));
  // Must follow the write, which would otherwise leave the current time on the file.
  setWritten(c("BRV/PGM/brvsinit.1"), kWritten);
}

void FbasefixTree::writeFile(const std::string& linuxPath, const std::string& contents,
                             const std::string& written) const {
  HostTree::writeFile(linuxPath, contents, written);
}

void FbasefixTree::writeZip(const std::string& linuxPath,
                            const std::vector<std::pair<std::string, std::string>>& members,
                            const std::string& zipOptions) const {
  HostTree::writeZip(linuxPath, members, "-X " + zipOptions, kWritten);
}

void FbasefixTree::writeZipOfLink(const std::string& linuxPath, const std::string& name,
                                  const std::string& target) const {
  HostTree::writeZipOfLink(linuxPath, name, target, kWritten);
}

FileBaseRecord FbasefixTree::fileBase(const std::string& dataFile, uint16_t active) {
  FileBaseRecord record;
  record.active = active;
  record.dataFilePath = dataFile;
  record.areaDir[0] = "C:\\FILES\\B";
  return record;
}

// Date and time name the same moment as writeFile's default, so record and file agree unless a
// test changes one of them; keep the two in step. The size stays at its default, so a test that
// compares sizes must set it.
FileRecord FbasefixTree::record(const std::string& name, char area, uint8_t base) {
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

void FbasefixTree::writeDataFile(const std::string& linuxPath,
                                 const std::vector<FileRecord>& records) const {
  std::string bytes;
  for (size_t i = 0; i < records.size(); ++i) {
    FileRecord r = records[i];
    // Numbers the copy by its slot and overrides whatever the caller had set. The byte wraps:
    // record 255 gets 255 and record 256 gets 0.
    r.positionByte = static_cast<uint8_t>(i);
    uint8_t image[FileRecord::kSize];
    encode(r, image);
    // The explicit length matters because the image is binary and may contain zero bytes.
    bytes.append(reinterpret_cast<char*>(image), FileRecord::kSize);
  }
  writeFile(linuxPath, bytes);
}

std::vector<FileRecord> FbasefixTree::readDataFile(const std::string& linuxPath) const {
  return decodeRecords<FileRecord>(readWholeFile(linuxPath));
}

void FbasefixTree::writeFileBases(const std::vector<FileBaseRecord>& bases) const {
  writeFile(c("BRV/SES/filebase.brv"), fileBaseBytes(bases));
}

ProgramSetup FbasefixTree::setup() const {
  // Only C: and E: are mapped here, so a host path on another letter, such as X:, has no directory
  // behind it.
  return ProgramSetup{c("BRV/PGM"),
                      {"BRV_DRIVE_C=" + path("c", ""), "BRV_DRIVE_E=" + path("e", ""), "TZ=UTC"}};
}

ProgramRun FbasefixTree::fbasefix(const std::vector<std::string>& arguments) const {
  return runProgram(setup(), "fbasefix", arguments);
}

std::string FbasefixTree::log() const { return readWholeFile(c("BRV/PGM/FBASEFIX.LOG")); }
std::string FbasefixTree::report() const { return readWholeFile(c("BRV/PGM/FBASEFIX.RPT")); }

}  // namespace brv::testing
