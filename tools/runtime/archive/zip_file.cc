// Opening, listing and committing a ZipFile.
#include "tools/runtime/archive/zip_file.h"

#include <zip.h>

namespace brv {
namespace {

int openFlags(OpenMode mode) {
  switch (mode) {
    case OpenMode::read:
      return ZIP_RDONLY;
    case OpenMode::update:
      return ZIP_CREATE;
    default:
      return ZIP_CREATE | ZIP_TRUNCATE;
  }
}

// zip_error_strerror returns text that belongs to `error`, so it is copied into `text` before
// zip_error_fini releases it.
std::string openError(int code) {
  zip_error_t error;
  zip_error_init_with_code(&error, code);
  std::string text = zip_error_strerror(&error);
  zip_error_fini(&error);
  return text;
}

// Links and other special members carry a Unix mode; old DOS tools mark a
// directory with the attribute bit 0x10, newer ones with a trailing "/".
MemberType typeOf(zip_t* zip, uint64_t index, const std::string& name) {
  // The name decides first: a trailing "/" means a directory whatever the attributes say.
  if (!name.empty() && name.back() == '/') return MemberType::directory;
  zip_uint8_t system = 0;
  zip_uint32_t attributes = 0;
  // A member whose attributes cannot be had is still listed, as a plain file.
  if (zip_file_get_external_attributes(zip, index, 0, &system, &attributes) != 0)
    return MemberType::file;
  // The Unix mode lies in the upper 16 bits: 0x81A40000 >> 16 is 0x81A4, octal 0100644, a regular
  // file.
  if (system == ZIP_OPSYS_UNIX) return memberTypeOfUnixMode(attributes >> 16);
  return (attributes & 0x10) ? MemberType::directory : MemberType::file;
}

}  // namespace

ZipFile::~ZipFile() {
  // commit sets `zip_` to null on both of its ways out, so a handle is never released twice.
  if (zip_) zip_discard(zip_);
}

bool ZipFile::open(const std::string& linuxPath, OpenMode mode, std::string* error) {
  int code = 0;
  zip_ = zip_open(linuxPath.c_str(), openFlags(mode), &code);
  path_ = linuxPath;
  if (zip_) return true;
  // An empty `*error` after openDespiteFlaws means that it found no flaw to name, and libzip's own
  // message is used; old text left here would be taken for a named flaw.
  error->clear();
  // Only read mode gets the second try, because openSource opens with ZIP_RDONLY and such an
  // archive could not be committed.
  if (mode == OpenMode::read && (code == ZIP_ER_NOZIP || code == ZIP_ER_INCONS)) {
    if (openDespiteFlaws(error)) return true;
    if (!error->empty()) return false;
  }
  *error = "cannot open " + linuxPath + ": " + openError(code);
  return false;
}

std::vector<ZipEntry> ZipFile::entries() const {
  std::vector<ZipEntry> list;
  zip_int64_t count = zip_get_num_entries(zip_, 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    zip_stat_t stat;
    uint64_t index = static_cast<uint64_t>(i);
    // ZIP_FL_ENC_RAW gives the name's bytes as stored, with no conversion. Skipped members leave
    // gaps: with member 1 of 0 to 2 deleted, the second entry listed has `index` 2, so use `index`
    // and not the list position to reach a member.
    if (zip_stat_index(zip_, index, ZIP_FL_ENC_RAW, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME))
      continue;  // deleted since open
    ZipEntry entry;
    entry.index = index;
    entry.name = stat.name;
    entry.type = typeOf(zip_, index, entry.name);
    entry.size = stat.size;
    entry.packedSize = stat.comp_size;
    entry.method = stat.comp_method;
    entry.encrypted =
        (stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method != ZIP_EM_NONE;
    entry.crc = stat.crc;
    entry.modified = stat.mtime;
    list.push_back(entry);
  }
  return list;
}

bool ZipFile::canUnpack(const ZipEntry& entry) {
  return zip_compression_method_supported(entry.method, 0) != 0;
}

// The result is false in every case, so that callers can write `return failed(...)`. It reads the
// error from `zip_`, which must still be open.
bool ZipFile::failed(const std::string& what, std::string* error) const {
  *error = what + ": " + zip_strerror(zip_);
  return false;
}

bool ZipFile::commit(std::string* error) {
  if (zip_close(zip_) == 0) {
    zip_ = nullptr;
    return true;
  }
  // A failed zip_close leaves the archive open, so the message is taken from it first and the
  // handle is discarded after that.
  failed("cannot write " + path_, error);
  zip_discard(zip_);
  zip_ = nullptr;
  return false;
}

}  // namespace brv
