// How brvhost puts things on disk: DOS paths through the path translation,
// then whole files, files written at an offset, directories and dates with
// the standard library. Every failure comes back as a message for the
// description line that asked for it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/host/brvhost/host_description.h"
#include "tools/runtime/archive/file_moment.h"
#include "tools/runtime/archive/host_path.h"
#include "tools/runtime/archive/zip_archive.h"

namespace brv {

// A run that only looks (refuseExisting) writes nothing and makes no
// directory: every function below answers as if it had, except that a file
// write fails when something is already at its path, so that a tree is
// never replaced by accident.
enum class WriteMode { write, refuseExisting };
void setWriteMode(WriteMode mode);

// Makes the directory and its parents (no error when it exists).
[[nodiscard]] bool makeDirectories(const std::string& linuxPath, std::string* error);

// Replaces the file with `bytes`, making its parent directories first.
bool writeWholeFile(const std::string& linuxPath, const std::string& bytes, std::string* error);

// Writes `contents` whole: the bytes, or `size` zero bytes (a hole when
// sparse).
bool writeContents(const std::string& linuxPath, const FileContents& contents, std::string* error);

// Takes the owner's write permission away.
[[nodiscard]] bool makeReadOnly(const std::string& linuxPath, std::string* error);

// A ZIP archive of `members` (buildZip), replacing the file.
[[nodiscard]] bool writeZipFile(const std::string& linuxPath,
                                const std::vector<ArchiveMember>& members, std::string* error);

// Sets a file's or directory's last-write time (setFileMoment).
[[nodiscard]] bool setMoment(const std::string& linuxPath, const FileMoment& moment,
                             std::string* error);

}  // namespace brv
