// Where an archive's members really begin, found through its end record
// alone: a self-extractor's stub or other bytes before the first member
// shift every offset the archive records, and unzip reads such archives with
// the offsets corrected. Nothing of the members themselves is read here;
// libzip reads them through a window that starts past those bytes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace brv {

struct ZipEndRecord {
  uint64_t leadingBytes = 0;  // before the first member's recorded offset 0
  uint64_t at = 0;            // where the end record lies in the file
  uint64_t fileSize = 0;
  bool commentPastEnd = false;  // the archive comment's length runs past the file
  // How much the central directory's recorded size is too large (or, below
  // 0, too small) when its recorded offset holds it all the same (unzip
  // takes the offset as right); 0 when it fits.
  int64_t directorySizeError = 0;
};

// Where the comment length lies in an end record.
inline constexpr uint64_t kDirectorySizeField = 12;
inline constexpr uint64_t kDirectoryOffsetField = 16;
inline constexpr uint64_t kCommentLengthField = 20;
inline constexpr uint64_t kEndRecordSize = 22;

// The end record of the archive at `linuxPath` (the last one whose central
// directory fits before it), or nullopt when there is none.
std::optional<ZipEndRecord> findZipEndRecord(const std::string& linuxPath);

}  // namespace brv
