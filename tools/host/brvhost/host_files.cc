/*
 * Puts directories, files, archives, dates and permissions on disk, or goes through the same calls
 * without changing anything. One mode shared by them all decides which: while looking, calls that
 * write a file only test whether its path is free, and the others succeed at once. In write mode
 * plain files go through writeWholeFile, which makes the parent directories first; writeContents
 * builds on it for files of zeros. A failure comes back as false with a message in *error.
 */
#include "tools/host/brvhost/host_files.h"

#include <filesystem>
#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

namespace brv {
namespace {

// One value for the whole process: whoever sets refuseExisting has to set write again before the
// real pass.
WriteMode writeMode = WriteMode::write;

bool looking() { return writeMode == WriteMode::refuseExisting; }

// While only looking: false, with the message, when `linuxPath` names
// anything (a link too, even a dangling one).
bool nothingAt(const std::string& linuxPath, std::string* error) {
  std::error_code ec;
  if (!fs::exists(fs::symlink_status(linuxPath, ec))) return true;
  *error = linuxPath + " exists (--replace replaces it)";
  return false;
}

bool failed(std::string* error, const std::string& what, const std::string& path,
            const std::error_code& ec) {
  *error = what + " " + path + ": " + ec.message();
  return false;
}

bool makeParent(const std::string& linuxPath, std::string* error) {
  fs::path parent = fs::path(linuxPath).parent_path();
  // A bare file name has an empty parent, meaning the current directory, which needs no making.
  return parent.empty() || makeDirectories(parent.string(), error);
}

}  // namespace

void setWriteMode(WriteMode mode) { writeMode = mode; }

bool makeDirectories(const std::string& linuxPath, std::string* error) {
  if (looking()) return true;
  std::error_code ec;
  fs::create_directories(linuxPath, ec);
  if (ec) return failed(error, "cannot make directory", linuxPath, ec);
  if (!fs::is_directory(linuxPath, ec)) {
    *error = "cannot make directory " + linuxPath + ": a file is in the way";
    return false;
  }
  return true;
}

bool writeWholeFile(const std::string& linuxPath, const std::string& bytes, std::string* error) {
  if (looking()) return nothingAt(linuxPath, error);
  if (!makeParent(linuxPath, error)) return false;
  std::ofstream out(linuxPath, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  // Tested after close, which flushes: a failed open, a failed write and an error in that last
  // flush all leave the stream failed, so one test covers them.
  if (!out) {
    *error = "cannot write " + linuxPath;
    return false;
  }
  return true;
}

bool writeContents(const std::string& linuxPath, const FileContents& contents, std::string* error) {
  if (looking()) return nothingAt(linuxPath, error);
  if (!contents.sizeOnly) return writeWholeFile(linuxPath, contents.bytes, error);
  if (!contents.sparse) {
    // Written zeros, in pieces, so that a large file costs no large buffer.
    if (!writeWholeFile(linuxPath, "", error)) return false;
    // The call above has made the parents and emptied any old file, so appending starts at byte 0.
    std::ofstream out(linuxPath, std::ios::binary | std::ios::app);
    const std::string chunk(1 << 16, '\0');
    // A size of 150000 is written as 65536, 65536 and 18928 bytes; a size of 0 leaves the file
    // empty. A failed write ends the loop early.
    for (uint64_t left = contents.size; left > 0 && out;) {
      size_t n = left < chunk.size() ? static_cast<size_t>(left) : chunk.size();
      out.write(chunk.data(), static_cast<std::streamsize>(n));
      left -= n;
    }
    out.close();
    if (!out) *error = "cannot write " + linuxPath;
    return static_cast<bool>(out);
  }
  if (!writeWholeFile(linuxPath, "", error)) return false;
  std::error_code ec;
  // Growing the empty file makes it read as zeros without writing them.
  fs::resize_file(linuxPath, contents.size, ec);
  if (ec) return failed(error, "cannot size", linuxPath, ec);
  return true;
}

bool makeReadOnly(const std::string& linuxPath, std::string* error) {
  // The file may not exist yet while looking, and changing its permissions would then fail.
  if (looking()) return true;
  std::error_code ec;
  // Removes the write bits of group and others as well and leaves the remaining bits alone.
  fs::permissions(linuxPath,
                  fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove, ec);
  if (ec) return failed(error, "cannot make read-only", linuxPath, ec);
  return true;
}

bool writeZipFile(const std::string& linuxPath, const std::vector<ArchiveMember>& members,
                  std::string* error) {
  if (looking()) return nothingAt(linuxPath, error);
  return buildZip(linuxPath, members, error);
}

bool setMoment(const std::string& linuxPath, const FileMoment& moment, std::string* error) {
  // While looking, setFileMoment is not called, as its target may not be there yet.
  return looking() || setFileMoment(linuxPath, moment, error);
}

}  // namespace brv
