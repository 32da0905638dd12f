/*
 * Builds a scratch tree that stands in for the host's drives and fills it with files, archives and
 * an encoded system record. Files are addressed by Linux path, which onDrive composes; the drive
 * mappings are only collected here, for a caller to pass on as environment variables. Both archive
 * builders stage their members in the same directory under the root, and zipStaged packs and then
 * removes it, so each archive starts from an empty staging.
 */
#include "support/host_tree.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "support/whole_files.h"

namespace brv::testing {
namespace fs = std::filesystem;

namespace {

time_t localTime(const std::string& when) {
  struct tm t {};
  std::sscanf(when.c_str(), "%d/%d/%d %d:%d", &t.tm_mon, &t.tm_mday, &t.tm_year, &t.tm_hour,
              &t.tm_min);
  // struct tm counts months from 0 and years from 1900: 12/20/2026 becomes 11 and 126.
  t.tm_mon -= 1;
  t.tm_year -= 1900;
  // Lets mktime decide whether daylight saving applies on that date.
  t.tm_isdst = -1;
  return mktime(&t);
}

}  // namespace

void setWritten(const std::string& linuxPath, const std::string& when) {
  struct timespec times[2];
  times[0].tv_sec = times[1].tv_sec = localTime(when);
  times[0].tv_nsec = times[1].tv_nsec = 0;
  utimensat(AT_FDCWD, linuxPath.c_str(), times, 0);
}

HostTree::HostTree() { mapDrive('C', onDrive('C')); }

HostTree::~HostTree() = default;

std::string HostTree::onDrive(char drive, const std::string& below) const {
  std::string top =
      root_ + "/" + static_cast<char>(std::tolower(static_cast<unsigned char>(drive)));
  return below.empty() ? top : top + "/" + below;
}

void HostTree::mapDrive(char letter, const std::string& linuxPath) {
  makeDirectory(linuxPath);
  // The letter enters the key as given, while onDrive lowers it for the directory. Mapping a
  // letter again replaces its entry.
  drives_[std::string("BRV_DRIVE_") + letter] = linuxPath;
}

void HostTree::makeDirectory(const std::string& linuxPath) const {
  fs::create_directories(linuxPath);
}

void HostTree::writeFile(const std::string& linuxPath, const std::string& contents,
                         const std::string& written) const {
  fs::create_directories(fs::path(linuxPath).parent_path());
  writeWholeFile(linuxPath, contents);
  // Set last, since writing the contents would update the time again.
  if (!written.empty()) setWritten(linuxPath, written);
}

std::string HostTree::readFile(const std::string& linuxPath) const {
  return readWholeFile(linuxPath);
}

void HostTree::writeZip(const std::string& linuxPath,
                        const std::vector<std::pair<std::string, std::string>>& members,
                        const std::string& zipOptions, const std::string& written) const {
  std::string staging = root_ + "/zip-staging";
  fs::create_directories(staging);
  std::string names;
  for (const auto& [name, contents] : members) {
    // The time is set before zipping because zip records each member's own last-write time.
    writeFile(staging + "/" + name, contents, written);
    names += " '" + name + "'";
  }
  zipStaged(linuxPath, zipOptions, names, written);
}

void HostTree::writeZipOfLink(const std::string& linuxPath, const std::string& name,
                              const std::string& target, const std::string& written) const {
  std::string staging = root_ + "/zip-staging";
  fs::create_directories(staging);
  fs::create_symlink(target, staging + "/" + name);
  // Without --symlinks zip would follow the link and store the target's contents.
  zipStaged(linuxPath, "--symlinks", " '" + name + "'", written);
}

void HostTree::zipStaged(const std::string& linuxPath, const std::string& zipOptions,
                         const std::string& names, const std::string& written) const {
  std::string staging = root_ + "/zip-staging";
  // Running inside the staging directory keeps its path out of the member names; linuxPath must
  // therefore be absolute. Names are single-quoted for the shell, so they cannot contain that
  // quote.
  std::string command =
      "cd '" + staging + "' && zip -q " + zipOptions + " '" + linuxPath + "'" + names;
  fs::create_directories(fs::path(linuxPath).parent_path());
  // A failure is only printed; the staging is removed either way and the caller carries on.
  if (std::system(command.c_str()) != 0) std::fprintf(stderr, "zip failed: %s\n", command.c_str());
  fs::remove_all(staging);
  if (!written.empty()) setWritten(linuxPath, written);
}

void HostTree::setDirectories(const std::string& pgm, const std::string& ses,
                              const std::string& arc, const std::string& txt) {
  // Changes the record in memory only; writeSystem has to follow to put it on disk.
  system.pgm_dir() = pgm;
  system.ses_dir() = ses;
  system.arc_dir() = arc;
  system.txt_dir() = txt;
}

void HostTree::writeSystem(const std::string& linuxPath) const {
  std::string bytes(SystemRecord::kSize, '\0');
  encode(system, reinterpret_cast<uint8_t*>(bytes.data()));
  writeFile(linuxPath, bytes);
}

}  // namespace brv::testing
