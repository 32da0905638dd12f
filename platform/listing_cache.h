// Directory listings kept for the case-insensitive name lookup of the path
// translation; the lookup itself is internal to platform/.
#pragma once

#include <string>

namespace brv {

// Looks for an entry of `directory` (a Linux path) whose name equals `name`
// without regard to case; on a match stores its spelling (the first such
// entry in byte order) and answers true. The listing is read once and kept
// while the directory's modification time stays the same.
bool findNameIgnoringCase(const std::string& directory, const std::string& name,
                          std::string* spelling);

// Forgets every cached directory listing: after a command the process ran,
// since the child may have made files the cache does not know.
void forgetDirectoryListings();
// Forgets the cached listing of the directory holding `hostPath` (a Linux
// path): after this process created, renamed or deleted a file there.
void forgetDirectoryOf(const std::string& hostPath);

}  // namespace brv
