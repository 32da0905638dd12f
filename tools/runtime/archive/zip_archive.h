// Whole ZIP archives for the host tools: made from members held in memory,
// and read back into memory (libzip, through ZipFile).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/runtime/archive/file_moment.h"

namespace brv {

struct ArchiveMember {
  std::string name;  // stored as given; may hold '/' for a sub-directory
  std::string bytes;
  std::optional<FileMoment> written;
};

// Replaces `linuxArchive` with an archive of exactly these members.
bool buildZip(const std::string& linuxArchive, const std::vector<ArchiveMember>& members,
              std::string* error);

// Every file member of the archive (directories and links left out), names
// as stored, sorted by name.
bool unpackZip(const std::string& linuxArchive, std::vector<ArchiveMember>* members,
               std::string* error);

// A fresh private directory under the system's temporary directory, and
// its removal.
[[nodiscard]] bool makeScratchDirectory(std::string* path, std::string* error);
void removeScratchDirectory(const std::string& path);

}  // namespace brv
