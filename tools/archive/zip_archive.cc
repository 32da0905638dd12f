/*
 * Packs and unpacks zip archives by running the zip and unzip programs in a scratch directory.
 * buildZip writes the members there as files, has zip pack them and copies the result to its
 * place; unpackZip has unzip extract them there and reads the files back into memory. The scratch
 * directory is removed whether or not the run succeeded, and a failed run gives false with a
 * message in *error.
 */
#include "tools/archive/zip_archive.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/process.h"

namespace fs = std::filesystem;

namespace brv {
namespace {

// The tools run zip and unzip in a scratch directory, so the process's
// current directory moves there for the run and back afterwards.
class DirectoryChange {
 public:
  explicit DirectoryChange(const std::string& to) {
    std::error_code ec;
    saved_ = fs::current_path(ec);
    fs::current_path(to, ec);
    ok_ = !ec;
  }
  ~DirectoryChange() {
    std::error_code ec;
    fs::current_path(saved_, ec);
  }
  bool ok() const { return ok_; }

 private:
  fs::path saved_;
  bool ok_ = false;
};

bool runArchiver(const char* program, const std::vector<std::string>& args,
                 const std::string& directory, std::string* error) {
  std::string path = searchExecutablePath(program);
  if (path.empty()) {
    *error = std::string(program) + " not found on PATH (Debian package " + program + ")";
    return false;
  }
  // Has to live until the program has ended, since its destructor puts the old directory back. The
  // current directory is shared by all threads of the process.
  DirectoryChange change(directory);
  if (!change.ok()) {
    *error = "cannot change to " + directory;
    return false;
  }
  int code = runProgram(path, args);
  // Any nonzero code is a failure, even unzip's 1, which stands for mere warnings.
  if (code != 0) {
    *error = std::string(program) + " failed with exit code " + std::to_string(code);
    return false;
  }
  return true;
}

bool writeMember(const std::string& directory, const ArchiveMember& member,
                 std::string* error) {
  fs::path path = fs::path(directory) / member.name;
  std::error_code ec;
  fs::create_directories(path.parent_path(), ec);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(member.bytes.data(), static_cast<std::streamsize>(member.bytes.size()));
  // Closing flushes the buffer, so the test below also sees a write that fails this late.
  out.close();
  if (!out) {
    *error = "cannot write member " + member.name;
    return false;
  }
  // The time is set after the close, because a later write would change it again.
  return !member.written || setFileMoment(path.string(), *member.written, error);
}

bool readMember(const fs::path& path, const std::string& root,
                ArchiveMember* member) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  // The name is relative to the root with forward slashes: root/a/b.txt becomes "a/b.txt".
  member->name = fs::relative(path, root).generic_string();
  member->bytes = bytes.str();
  // An empty file sets the fail bit on `bytes`, not on `in`, so it still counts as read.
  return static_cast<bool>(in);
}

}  // namespace

bool makeScratchDirectory(std::string* path, std::string* error) {
  std::string pattern = (fs::temp_directory_path() / "brvtool-XXXXXX").string();
  if (!mkdtemp(pattern.data())) {
    *error = "cannot make a temporary directory";
    return false;
  }
  *path = pattern;
  return true;
}

void removeScratchDirectory(const std::string& path) {
  std::error_code ec;
  fs::remove_all(path, ec);
}

bool buildZip(const std::string& linuxArchive,
              const std::vector<ArchiveMember>& members, std::string* error) {
  if (members.empty()) {
    *error = "an archive needs at least one member";
    return false;
  }
  std::string scratch;
  if (!makeScratchDirectory(&scratch, error)) return false;
  // Quiet, without extra file attributes and without entries for directories; the names that
  // follow are relative to the scratch directory.
  std::vector<std::string> args = {"-q", "-X", "-D", "out.zip"};
  bool ok = true;
  for (const ArchiveMember& member : members) {
    // After the first failure no further member is written, so *error keeps that member's message.
    ok = ok && writeMember(scratch, member, error);
    args.push_back(member.name);
  }
  ok = ok && runArchiver("zip", args, scratch, error);
  std::error_code ec;
  if (ok) {
    fs::create_directories(fs::path(linuxArchive).parent_path(), ec);
    // Resets ec, so a failed create_directories shows only if the copy fails too. Copying also
    // works across file systems, where a rename would not.
    fs::copy_file(fs::path(scratch) / "out.zip", linuxArchive,
                  fs::copy_options::overwrite_existing, ec);
    if (ec) *error = "cannot write " + linuxArchive + ": " + ec.message();
    ok = !ec;
  }
  removeScratchDirectory(scratch);
  return ok;
}

bool unpackZip(const std::string& linuxArchive,
               std::vector<ArchiveMember>* members, std::string* error) {
  std::string scratch;
  if (!makeScratchDirectory(&scratch, error)) return false;
  std::error_code ec;
  // Made absolute before the directory changes: "a.zip" given in /work must reach unzip as
  // /work/a.zip.
  std::string archive = fs::absolute(linuxArchive, ec).string();
  bool ok = runArchiver("unzip", {"-qq", "-o", archive, "-d", "out"}, scratch, error);
  members->clear();
  std::string root = scratch + "/out";
  if (ok && fs::is_directory(root, ec)) {
    for (const auto& entry : fs::recursive_directory_iterator(root, ec)) {
      // Directories give no member of their own; they survive only in the names of their files.
      if (!entry.is_regular_file()) continue;
      ArchiveMember member;
      if (readMember(entry.path(), root, &member)) members->push_back(member);
    }
  }
  // Directory iteration has no fixed order, so sorting makes the result repeatable.
  std::sort(members->begin(), members->end(),
            [](const ArchiveMember& a, const ArchiveMember& b) { return a.name < b.name; });
  removeScratchDirectory(scratch);
  return ok;
}

}  // namespace brv
