/*
 * Unpacks one ZIP member through libarchive by way of a temporary archive. The packed bytes are
 * copied into a scratch directory, a reader is opened on that copy and moved to its first header,
 * and the data then streams to the caller's sink in chunks. Size and CRC are checked along the way
 * and at the end, so the sink may already hold bytes when the outcome is damaged.
 */
#include "tools/runtime/archive/libarchive_unpack.h"

#include <archive.h>
#include <archive_entry.h>
#include <zlib.h>

#include <vector>

#include "platform/linux_entries.h"
#include "tools/runtime/archive/scratch_directory.h"

namespace brv {
namespace {

const char kPackedName[] = "packed.zip";
constexpr size_t kChunk = 64 * 1024;

// Owns the libarchive handle, so each early return frees it; a copy would free it twice.
class Reader {
 public:
  Reader() : archive_(archive_read_new()) {}
  ~Reader() { archive_read_free(archive_); }
  Reader(const Reader&) = delete;
  Reader& operator=(const Reader&) = delete;
  archive* get() const { return archive_; }
  std::string why() const {
    // Null when libarchive has recorded no error text.
    const char* text = archive_error_string(archive_);
    return text ? text : "unreadable";
  }

 private:
  archive* archive_;
};

ReadOutcome feedMember(Reader& reader, const ZipEntry& entry, const ChunkSink& sink,
                       std::string* error) {
  std::vector<char> buffer(kChunk);
  uint64_t total = 0;
  uLong crc = crc32(0, nullptr, 0);
  for (;;) {
    la_ssize_t got = archive_read_data(reader.get(), buffer.data(), buffer.size());
    if (got < 0) {
      *error = entry.name + ": " + reader.why();
      return ReadOutcome::damaged;
    }
    if (got == 0) break;
    total += static_cast<uint64_t>(got);
    // Checked before the sink sees the chunk: with a stored size of 100000, a first chunk of 65536
    // passes, and a second of 65536 makes 131072 and is refused whole.
    if (total > entry.size) {
      *error = entry.name + ": longer than its stored size";
      return ReadOutcome::damaged;
    }
    crc = crc32(crc, reinterpret_cast<const Bytef*>(buffer.data()), static_cast<uInt>(got));
    if (!sink(buffer.data(), static_cast<size_t>(got))) return ReadOutcome::sinkFailed;
  }
  // The loop has already refused a larger total, so a size that differs here can only be too
  // short.
  if (total != entry.size || crc != entry.crc) {
    *error = entry.name + ": " +
             (total != entry.size ? "shorter than its stored size" : std::string("CRC error"));
    return ReadOutcome::damaged;
  }
  return ReadOutcome::ok;
}

}  // namespace

ReadOutcome unpackWithLibarchive(ZipFile& zip, const ZipEntry& entry, const ChunkSink& sink,
                                 std::string* error) {
  ScratchDirectory scratch;
  if (!scratch.make()) {
    *error = "cannot make a scratch directory in " + scratchDirectoryRoot();
    return ReadOutcome::sinkFailed;
  }
  std::string packed = scratch.path(kPackedName);
  if (!zip.copyPacked(entry, packed, "member", error)) return ReadOutcome::damaged;
  // Declared after scratch and so destroyed before it: the copy is closed before its directory is
  // removed.
  Reader reader;
  archive_read_support_format_zip_seekable(reader.get());
  archive_entry* header = nullptr;
  // ARCHIVE_WARN is negative and worse codes lie below it, so a header read with mere warnings is
  // accepted.
  if (archive_read_open_filename(reader.get(), packed.c_str(), kChunk) != ARCHIVE_OK ||
      archive_read_next_header(reader.get(), &header) < ARCHIVE_WARN) {
    *error = entry.name + ": " + reader.why();
    return ReadOutcome::damaged;
  }
  return feedMember(reader, entry, sink, error);
}

}  // namespace brv
