// A ZIP archive open in process (libzip): its members are known before
// anything is unpacked, a member is read chunk by chunk with its CRC checked,
// and changes are written at commit, to a new file renamed over the old.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tools/runtime/archive/zip_entry.h"

typedef struct zip zip_t;
typedef struct zip_source zip_source_t;

namespace brv {

// Takes the next piece of a member's bytes; false stops the reading.
using ChunkSink = std::function<bool(const char* data, size_t length)>;

enum class ReadOutcome { ok, damaged, unsupported, sinkFailed };

enum class OpenMode { read, update, replace };

class ZipFile {
 public:
  ZipFile() = default;
  ZipFile(const ZipFile&) = delete;
  ZipFile& operator=(const ZipFile&) = delete;
  ~ZipFile();  // changes not committed are dropped

  // read: an existing archive, never changed. update: an existing archive,
  // or a new one when none is there. replace: a new, empty archive that
  // takes the place of any old one at commit.
  // An archive to read may lie behind a stub (a self-extractor's), or have
  // an archive comment cut short: it is read all the same, and each such
  // flaw is one of `openWarnings`.
  [[nodiscard]] bool open(const std::string& linuxPath, OpenMode mode, std::string* error);
  const std::vector<std::string>& openWarnings() const { return warnings_; }
  // After a failed open: the archive has an end record, but a length in its
  // central directory does not fit, so libzip reads none of its members.
  bool directoryDamaged() const { return directoryDamaged_; }

  // Every member, in archive order (members added since open too).
  std::vector<ZipEntry> entries() const;
  static bool canUnpack(const ZipEntry& entry);

  // Feeds the member's bytes to `sink`; a CRC or data error is `damaged`.
  ReadOutcome read(const ZipEntry& entry, const ChunkSink& sink, std::string* error);
  // Writes a new archive at `linuxArchive` that holds this member's packed
  // bytes unchanged (method, flags, CRC), stored under `name`.
  bool copyPacked(const ZipEntry& entry, const std::string& linuxArchive, const std::string& name,
                  std::string* error);

  // New members, or new data for member `index`. Names are stored as given,
  // byte for byte. A date of nullopt is the source's own (a file's) or now.
  bool addFile(const std::string& name, const std::string& linuxSource, std::string* error);
  bool addBytes(const std::string& name, std::string bytes, std::optional<int64_t> modified,
                std::string* error);
  bool replaceWithFile(uint64_t index, const std::string& name, const std::string& linuxSource,
                       std::string* error);
  [[nodiscard]] bool setComment(const std::string& comment, std::string* error);
  // Writes the changes; the archive is closed afterwards.
  [[nodiscard]] bool commit(std::string* error);

 private:
  bool failed(const std::string& what, std::string* error) const;
  // True when open; else `*error` names the flaw, or stays empty when none
  // was found.
  [[nodiscard]] bool openDespiteFlaws(std::string* error);
  [[nodiscard]] bool openSource(zip_source_t* source);
  [[nodiscard]] bool addSource(const std::string& name, zip_source_t* source,
                               std::optional<int64_t> modified, std::string* error);

  zip_t* zip_ = nullptr;
  std::string path_;
  std::vector<std::string> warnings_;
  bool directoryDamaged_ = false;
  std::deque<std::string> buffers_;  // bytes libzip reads at commit
};

}  // namespace brv
