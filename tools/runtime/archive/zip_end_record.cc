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

std::optional<DirectoryEnd> directoryEnd(const std::vector<char>& tail, uint64_t base,
                                         size_t end) {
  if (end >= kLocatorSize + kEnd64Size && signatureAt(tail, end - kLocatorSize, 6, 7)) {
    size_t record = end - kLocatorSize - kEnd64Size;
    if (!signatureAt(tail, record, 6, 6)) return std::nullopt;
    uint64_t size = little(tail, record + 40, 8);
    uint64_t offset = little(tail, record + 48, 8);
    return DirectoryEnd{offset + size, base + record};
  }
  uint64_t size = little(tail, end + 12, 4);
  uint64_t offset = little(tail, end + 16, 4);
  return DirectoryEnd{offset + size, base + end};
}

}  // namespace

std::optional<ZipEndRecord> findZipEndRecord(const std::string& linuxPath) {
  std::ifstream file(linuxPath, std::ios::binary | std::ios::ate);
  if (!file) return std::nullopt;
  uint64_t fileSize = static_cast<uint64_t>(file.tellg());
  uint64_t span = std::min<uint64_t>(fileSize, kEndSize + kLongestComment + kLocatorSize +
                                                   kEnd64Size);
  uint64_t base = fileSize - span;
  std::vector<char> tail(span);
  file.seekg(static_cast<std::streamoff>(base));
  if (!file.read(tail.data(), static_cast<std::streamsize>(span))) return std::nullopt;
  for (size_t end = span >= kEndSize ? span - kEndSize + 1 : 0; end-- > 0;) {
    if (!signatureAt(tail, end, 5, 6)) continue;
    std::optional<DirectoryEnd> directory = directoryEnd(tail, base, end);
    if (!directory || directory->recorded > directory->actual) continue;
    ZipEndRecord record;
    record.leadingBytes = directory->actual - directory->recorded;
    record.at = base + end;
    record.fileSize = fileSize;
    record.commentPastEnd = end + kEndSize + little(tail, end + kCommentLengthField, 2) > span;
    return record;
  }
  return std::nullopt;
}

}  // namespace brv
