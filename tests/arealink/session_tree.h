// A temporary session directory for AREALINK runs: msgbase.brv with named
// bases, ANCHOR.BRV, RMAIL.MAP records, and whole-file reads.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "hostdata/msg_base_record.h"
#include "hostdata/remote_mail_map.h"
#include "hostdata/scramble_key.h"
#include "support/scratch_dir.h"
#include "support/whole_files.h"

namespace brv::testing {

using BaseNames = std::vector<std::pair<int, std::string>>;

class SessionTree {
 public:
  const std::string& root() const { return scratch_.path(); }
  std::string path(const std::string& name) const { return scratch_.file(name); }

  void write(const std::string& name, const std::string& bytes) const {
    writeWholeFile(path(name), bytes);
  }
  std::string read(const std::string& name) const { return readWholeFile(path(name)); }
  bool exists(const std::string& name) const { return std::filesystem::exists(path(name)); }

  // msgbase.brv of `count` scrambled records with the given names.
  void writeMsgBases(const BaseNames& names, int count = 255) const {
    std::string file;
    for (int base = 1; base <= count; ++base) {
      MsgBaseRecord record;
      for (const auto& [number, name] : names)
        if (number == base) record.baseName = name;
      uint8_t bytes[MsgBaseRecord::kSize] = {};
      encode(record, bytes);
      xorWithScrambleKey(bytes, sizeof bytes);
      file.append(reinterpret_cast<char*>(bytes), sizeof bytes);
    }
    write("msgbase.brv", file);
  }

 private:
  ScratchDir scratch_;
};

// The 260 bytes of a record: every entry `fill`, then the `entries`.
inline std::string mapRecord(uint32_t serial, uint8_t fill,
                             const std::vector<std::pair<int, int>>& entries = {}) {
  RemoteMailMap record;
  record.serialNumber = serial;
  record.localBase.fill(fill);
  for (const auto& [remote, local] : entries)
    record.localBase[remote] = static_cast<uint8_t>(local);
  std::string bytes(RemoteMailMap::kSize, '\0');
  encode(record, reinterpret_cast<uint8_t*>(bytes.data()));
  return bytes;
}

// Counts the occurrences of `part` in `text`.
inline size_t countOf(const std::string& text, const std::string& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
    ++count;
  return count;
}

}  // namespace brv::testing
