// Directory entries named by Linux paths, without the path translation: for
// writing what comes out of outside input (an archive's members) exactly
// where it belongs, never through a link and never over a device.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/result.h"

namespace brv {

enum class EntryKind { missing, regular, directory, link, other };

// What `linuxPath` itself is (a link is not followed). A failure other than
// a missing entry answers its code.
Result queryEntryKind(const std::string& linuxPath, EntryKind* kind);

// Every name in the directory `linuxDirectory` except "." and "..", in the
// order the system gives them.
Result listEntryNames(const std::string& linuxDirectory, std::vector<std::string>* names);

// Creates a new file of a unique name beginning with `prefix` in the
// directory `linuxDirectory`, open for writing, mode 0666 less the umask
// (never executable). Never follows or replaces an existing entry.
Result createUniqueFile(const std::string& linuxDirectory, const std::string& prefix,
                        std::string* linuxPath, Handle* handle);

// Opens `linuxPath` for reading only when it is a regular file and not a
// link; anything else answers 5 without blocking (a FIFO is never opened).
Result openRegularFile(const std::string& linuxPath, Handle* handle);

// Renames `from` to `to`, replacing the entry `to` itself (a link there is
// replaced, never followed).
Result replaceEntry(const std::string& from, const std::string& to);

// Removes the entry `linuxPath` itself (a link, never its target); a
// directory is not removed (5).
Result removeEntry(const std::string& linuxPath);

// Sets the last-write and last-access times of an open file to
// `secondsSinceEpoch` (UTC).
Result setFileTimeOf(Handle handle, int64_t secondsSinceEpoch);

// The directory for scratch files: $TMPDIR, else /tmp.
std::string scratchDirectoryRoot();

}  // namespace brv
