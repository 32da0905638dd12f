#include "tools/runtime/archive/zip_end_record.h"

#include <fstream>
#include <vector>

namespace brv {
namespace {

constexpr size_t kEndSize = kEndRecordSize;
constexpr size_t kLocatorSize = 20;
constexpr size_t kEnd64Size = 56;
constexpr size_t kLongestComment = 0xFFFF;

uint64_t little(const std::vector<char>& bytes, size_t at, int width) {
  uint64_t value = 0;
  for (int i = width - 1; i >= 0; --i)
    value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<size_t>(i)]);
  return value;
}

bool signatureAt(const std::vector<char>& bytes, size_t at, char third, char fourth) {
  return at + 4 <= bytes.size() && bytes[at] == 'P' && bytes[at + 1] == 'K' &&
         bytes[at + 2] == third && bytes[at + 3] == fourth;
}

// The end of the central directory as recorded, and where that end really
// lies in `tail` (which starts at file offset `base`); both from the ZIP64
// record when the locator points to one.
struct DirectoryEnd {
  uint64_t recorded = 0;
  uint64_t actual = 0;
};

std::optional<DirectoryEnd> directoryEnd(const std::vector<char>& tail, uint64_t base, size_t end) {
  if (end >= kLocatorSize + kEnd64Size && signatureAt(tail, end - kLocatorSize, 6, 7)) {
    size_t record = end - kLocatorSize - kEnd64Size;
    if (!signatureAt(tail, record, 6, 6)) return std::nullopt;
    uint64_t size = little(tail, record + 40, 8);
    uint64_t offset = little(tail, record + 48, 8);
    return DirectoryEnd{offset + size, base + record};
  }
  uint64_t size = little(tail, end + kDirectorySizeField, 4);
  uint64_t offset = little(tail, end + kDirectoryOffsetField, 4);
  return DirectoryEnd{offset + size, base + end};
}

// Whether a central header's signature lies at `offset` of the file.
bool centralHeaderAt(std::ifstream& file, uint64_t offset) {
  char signature[4] = {};
  file.clear();
  file.seekg(static_cast<std::streamoff>(offset));
  return file.read(signature, 4) && signature[0] == 'P' && signature[1] == 'K' &&
         signature[2] == 1 && signature[3] == 2;
}

}  // namespace

std::optional<ZipEndRecord> findZipEndRecord(const std::string& linuxPath) {
  std::ifstream file(linuxPath, std::ios::binary | std::ios::ate);
  if (!file) return std::nullopt;
  uint64_t fileSize = static_cast<uint64_t>(file.tellg());
  uint64_t span =
      std::min<uint64_t>(fileSize, kEndSize + kLongestComment + kLocatorSize + kEnd64Size);
  uint64_t base = fileSize - span;
  std::vector<char> tail(span);
  file.seekg(static_cast<std::streamoff>(base));
  if (!file.read(tail.data(), static_cast<std::streamsize>(span))) return std::nullopt;
  for (size_t end = span >= kEndSize ? span - kEndSize + 1 : 0; end-- > 0;) {
    if (!signatureAt(tail, end, 5, 6)) continue;
    std::optional<DirectoryEnd> directory = directoryEnd(tail, base, end);
    if (!directory) continue;
    ZipEndRecord record;
    bool plain = directory->actual == base + end;  // no ZIP64 record
    uint64_t size = little(tail, end + kDirectorySizeField, 4);
    uint64_t offset = little(tail, end + kDirectoryOffsetField, 4);
    if (directory->recorded > directory->actual) {
      // Only a size of the 32-bit end record can be mended; an offset past
      // the end record is no archive.
      if (!plain || directory->recorded - directory->actual > size) continue;
      record.directorySizeError = static_cast<int64_t>(directory->recorded - directory->actual);
    } else if (plain && directory->recorded < directory->actual && centralHeaderAt(file, offset) &&
               !centralHeaderAt(file, directory->actual - size)) {
      record.directorySizeError = -static_cast<int64_t>(directory->actual - directory->recorded);
    } else {
      record.leadingBytes = directory->actual - directory->recorded;
    }
    record.at = base + end;
    record.fileSize = fileSize;
    record.commentPastEnd = end + kEndSize + little(tail, end + kCommentLengthField, 2) > span;
    return record;
  }
  return std::nullopt;
}

}  // namespace brv
