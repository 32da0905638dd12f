// Adding and replacing a ZipFile's members.
#include <zip.h>

#include "tools/runtime/archive/zip_file.h"

namespace brv {

// Names are the host's 8-bit bytes: stored as they are, not marked UTF-8.
bool ZipFile::addSource(const std::string& name, zip_source_t* source,
                        std::optional<int64_t> modified, std::string* error) {
  // Without the overwrite flag libzip refuses a name already in the archive. On success the
  // archive owns the source; on failure it still belongs to this function and has to be freed.
  zip_int64_t index = zip_file_add(zip_, name.c_str(), source, ZIP_FL_ENC_CP437);
  if (index < 0) {
    zip_source_free(source);
    return failed("cannot add " + name, error);
  }
  // With no date given, libzip uses the one the source reports. If setting the date fails, the
  // member stays among the pending changes.
  if (modified && zip_file_set_mtime(zip_, static_cast<uint64_t>(index),
                                     static_cast<time_t>(*modified), 0) != 0)
    return failed("cannot date " + name, error);
  return true;
}

bool ZipFile::addFile(const std::string& name, const std::string& linuxSource, std::string* error) {
  // The range 0, -1 takes the whole file. libzip reads it at commit, so it must stay in place and
  // unchanged until then.
  zip_source_t* source = zip_source_file(zip_, linuxSource.c_str(), 0, -1);
  if (!source) return failed("cannot read " + linuxSource, error);
  return addSource(name, source, std::nullopt, error);
}

bool ZipFile::addBytes(const std::string& name, std::string bytes, std::optional<int64_t> modified,
                       std::string* error) {
  // libzip keeps only a pointer to the bytes, so they must live until commit. Adding to the end of
  // a deque leaves its earlier strings where they are; a growing vector would move them and break
  // the pointers.
  buffers_.push_back(std::move(bytes));
  const std::string& kept = buffers_.back();
  // The last 0 tells libzip not to free the buffer, which buffers_ owns.
  zip_source_t* source = zip_source_buffer(zip_, kept.data(), kept.size(), 0);
  if (!source) return failed("cannot add " + name, error);
  return addSource(name, source, modified, error);
}

bool ZipFile::replaceWithFile(uint64_t index, const std::string& name,
                              const std::string& linuxSource, std::string* error) {
  zip_source_t* source = zip_source_file(zip_, linuxSource.c_str(), 0, -1);
  if (!source) return failed("cannot read " + linuxSource, error);
  // The member keeps its index; only its data changes. Ownership of the source passes as in
  // addSource.
  if (zip_file_replace(zip_, index, source, 0) != 0) {
    zip_source_free(source);
    return failed("cannot replace " + name, error);
  }
  // Raw bytes are compared with raw bytes, so a name that is already right is not renamed.
  const char* stored = zip_get_name(zip_, index, ZIP_FL_ENC_RAW);
  if (stored && name != stored && zip_file_rename(zip_, index, name.c_str(), ZIP_FL_ENC_CP437) != 0)
    return failed("cannot rename the member to " + name, error);
  return true;
}

bool ZipFile::setComment(const std::string& comment, std::string* error) {
  // The length field has 16 bits. Without this test the cast below would turn 65536 into 0.
  if (comment.size() > 0xFFFF) {
    *error = "a comment holds at most 65535 bytes";
    return false;
  }
  if (zip_set_archive_comment(zip_, comment.data(), static_cast<zip_uint16_t>(comment.size())) != 0)
    return failed("cannot set the comment", error);
  return true;
}

}  // namespace brv
