// ZIP archives made and unpacked with Info-ZIP zip and unzip (found on
// PATH), in a private temporary directory.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/archive/file_moment.h"

namespace brv {

struct ArchiveMember {
  std::string name;  // stored as given; may hold '/' for a sub-directory
  std::string bytes;
  std::optional<FileMoment> written;
};

// Replaces `linuxArchive` with an archive of exactly these members.
bool buildZip(const std::string& linuxArchive,
              const std::vector<ArchiveMember>& members, std::string* error);

// Every member of the archive (directories left out), names as stored.
bool unpackZip(const std::string& linuxArchive,
               std::vector<ArchiveMember>* members, std::string* error);

// A fresh private directory under the system's temporary directory, and
// its removal.
bool makeScratchDirectory(std::string* path, std::string* error);
void removeScratchDirectory(const std::string& path);

}  // namespace brv
