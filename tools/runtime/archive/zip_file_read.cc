// Reading a ZipFile's members.
#include <zip.h>

#include <vector>

#include "tools/runtime/archive/zip_file.h"

namespace brv {
namespace {

constexpr size_t kChunk = 64 * 1024;
// A regular file that its owner may read and write; copyPacked shifts it into the upper 16 bits,
// where typeOf looks for a Unix mode.
constexpr zip_uint32_t kPlainFileMode = 0100600;

// Closes the member on each way out of ZipFile::read. It cannot be copied, since two owners would
// close the same handle twice.
class OpenMember {
 public:
  explicit OpenMember(zip_file_t* file) : file_(file) {}
  ~OpenMember() {
    if (file_) zip_fclose(file_);
  }
  OpenMember(const OpenMember&) = delete;
  OpenMember& operator=(const OpenMember&) = delete;
  zip_file_t* get() const { return file_; }

 private:
  zip_file_t* file_;
};

}  // namespace

// Pieces go to `sink` as they are unpacked, while libzip can check the CRC only at the member's
// end. A `damaged` result may therefore come after the sink has taken data, which the caller must
// not keep as good.
ReadOutcome ZipFile::read(const ZipEntry& entry, const ChunkSink& sink, std::string* error) {
  if (!canUnpack(entry)) {
    *error = entry.name + ": method " + methodName(entry.method) + " is not unpacked in process";
    return ReadOutcome::unsupported;
  }
  OpenMember member(zip_fopen_index(zip_, entry.index, 0));
  if (!member.get()) {
    failed(entry.name, error);
    return ReadOutcome::damaged;
  }
  std::vector<char> buffer(kChunk);
  uint64_t total = 0;
  for (;;) {
    zip_int64_t got = zip_fread(member.get(), buffer.data(), buffer.size());
    if (got < 0) {
      *error = entry.name + ": " + zip_file_strerror(member.get());
      return ReadOutcome::damaged;
    }
    if (got == 0) return ReadOutcome::ok;
    // Counted before the sink is called: with `entry.size` 10 and a first piece of 12 bytes, the
    // sink gets nothing.
    total += static_cast<uint64_t>(got);
    // More bytes than the directory promised: no use reading on.
    if (total > entry.size) {
      *error = entry.name + ": longer than its stored size";
      return ReadOutcome::damaged;
    }
    // `*error` is not set here; the sink has to keep its own reason.
    if (!sink(buffer.data(), static_cast<size_t>(got))) return ReadOutcome::sinkFailed;
  }
}

bool ZipFile::copyPacked(const ZipEntry& entry, const std::string& linuxArchive,
                         const std::string& name, std::string* error) {
  // On an early return the destructor of `copy` discards what was begun, so nothing is written at
  // `linuxArchive`.
  ZipFile copy;
  int code = 0;
  // ZIP_EXCL makes the open fail when the file exists, so no older archive is added to or
  // replaced.
  copy.zip_ = zip_open(linuxArchive.c_str(), ZIP_CREATE | ZIP_EXCL, &code);
  copy.path_ = linuxArchive;
  if (!copy.zip_) {
    *error = "cannot make " + linuxArchive;
    return false;
  }
  // ZIP_FL_COMPRESSED takes the packed bytes without unpacking them. They are read from this
  // object's `zip_` during copy.commit, so this archive must stay open until then.
  zip_source_t* source = zip_source_zip(copy.zip_, zip_, entry.index, ZIP_FL_COMPRESSED, 0, -1);
  if (!source) return copy.failed(entry.name, error);
  if (!copy.addSource(name, source, entry.modified, error)) return false;
  // A plain file whatever the caller's member is: the outside reader never
  // makes a link or a device of it.
  if (zip_file_set_external_attributes(copy.zip_, 0, 0, ZIP_OPSYS_UNIX, kPlainFileMode << 16) != 0)
    return copy.failed(entry.name, error);
  return copy.commit(error);
}

}  // namespace brv
