// Dates, size and attributes of files.
#pragma once

#include <cstdint>
#include <string>

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/result.h"

namespace brv {

// Dates and size of a file. The creation date reads as the last-write date.
struct FileInfo {
  DateTime written;
  DateTime accessed;
  DateTime created;
  uint32_t size = 0;  // 4294967295 for 4 GiB and more
  uint16_t attributes = 0;
};
Result queryFileInfo(Handle handle, FileInfo* info);
Result queryPathInfo(const std::string& path, FileInfo* info);
// Sets last-write and last-access; the creation date is ignored.
Result setFileTimes(Handle handle, const DateTime& written, const DateTime& accessed);

// Attributes of a path (attr:: bits); setting read-only clears the owner's
// write permission, clearing it restores it. Other bits are ignored.
Result queryFileMode(const std::string& path, uint16_t* attributes);
Result setFileMode(const std::string& path, uint16_t attributes);

}  // namespace brv
