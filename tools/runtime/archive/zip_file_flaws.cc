// Opening archives libzip refuses as they are, the way unzip reads them:
// one behind a stub (a self-extractor's) through a window past the stub,
// one whose archive comment is cut short, or whose central directory is
// shorter than its end record says, with that length mended in a copy held
// in memory. Only the end record is looked at; the members
// are libzip's to read. A flaw libzip finds in the central directory itself
// is named, and the archive refused.
#include <zip.h>

#include <fstream>

#include "tools/runtime/archive/zip_end_record.h"
#include "tools/runtime/archive/zip_file.h"

namespace brv {
namespace {

// The largest archive whose comment is mended in memory.
constexpr uint64_t kLargestMended = 256u << 20;

bool readTail(const std::string& path, uint64_t from, std::string* bytes) {
  std::ifstream file(path, std::ios::binary | std::ios::ate);
  if (!file) return false;
  uint64_t size = static_cast<uint64_t>(file.tellg());
  if (from > size) return false;
  bytes->resize(size - from);
  file.seekg(static_cast<std::streamoff>(from));
  return static_cast<bool>(file.read(bytes->data(), static_cast<std::streamsize>(bytes->size())));
}

void putLittle(std::string* bytes, uint64_t at, int width, uint64_t value) {
  for (int i = 0; i < width; ++i)
    (*bytes)[at + static_cast<uint64_t>(i)] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

uint64_t getLittle(const std::string& bytes, uint64_t at, int width) {
  uint64_t value = 0;
  for (int i = width - 1; i >= 0; --i)
    value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<uint64_t>(i)]);
  return value;
}

}  // namespace

bool ZipFile::openSource(zip_source_t* source) {
  if (!source) return false;
  zip_error_t error;
  zip_error_init(&error);
  zip_ = zip_open_from_source(source, ZIP_RDONLY, &error);
  zip_error_fini(&error);
  if (!zip_) zip_source_free(source);
  return zip_ != nullptr;
}

bool ZipFile::openDespiteFlaws(std::string* error) {
  std::optional<ZipEndRecord> end = findZipEndRecord(path_);
  if (!end) return false;
  zip_error_t sourceError;
  zip_error_init(&sourceError);
  bool open = false;
  bool mended = end->commentPastEnd || end->directorySizeError != 0;
  if (mended && end->fileSize <= kLargestMended) {
    buffers_.emplace_back();
    std::string& copy = buffers_.back();
    if (readTail(path_, end->leadingBytes, &copy)) {
      uint64_t record = end->at - end->leadingBytes;
      if (end->commentPastEnd)
        putLittle(&copy, record + kCommentLengthField, 2, end->fileSize - end->at - kEndRecordSize);
      if (end->directorySizeError != 0)
        putLittle(&copy, record + kDirectorySizeField, 4,
                  getLittle(copy, record + kDirectorySizeField, 4) -
                      static_cast<uint64_t>(end->directorySizeError));
      open = openSource(zip_source_buffer_create(copy.data(), copy.size(), 0, &sourceError));
    }
  } else if (end->leadingBytes > 0) {
    open = openSource(zip_source_file_create(path_.c_str(), end->leadingBytes, -1, &sourceError));
  }
  zip_error_fini(&sourceError);
  if (open) {
    if (end->leadingBytes > 0)
      warnings_.push_back(std::to_string(end->leadingBytes) +
                          " extra bytes before the first member of " + path_ + " (read past them)");
    if (end->commentPastEnd)
      warnings_.push_back("the comment of " + path_ +
                          " is damaged: its length runs past the end of the file (read without "
                          "its missing part)");
    if (end->directorySizeError != 0)
      warnings_.push_back("the size of the central directory of " + path_ +
                          " is recorded wrong by " + std::to_string(end->directorySizeError) +
                          " bytes (read as it lies)");
    return true;
  }
  if (end->commentPastEnd)
    *error = "the comment of " + path_ + " is damaged: its length runs past the end of the file";
  else
    *error = "the central directory of " + path_ +
             " is damaged: the extra field or comment of a member does not fit";
  directoryDamaged_ = true;
  return false;
}

}  // namespace brv
