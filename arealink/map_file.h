// RMAIL.MAP: a plain sequence of 260-byte RemoteMailMap records in the
// order they were created. Opened once at start-up and kept open read/write
// with no sharing restriction, since the host reads it while the editor
// runs. A change reaches the file as one write of a whole record followed
// by a buffer commit; a commit that fails counts as the write failed.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "hostdata/remote_mail_map.h"
#include "platform/owned_file.h"

namespace brv {

class MapFile {
 public:
  explicit MapFile(std::string name = "rmail.map");
  MapFile(const MapFile&) = delete;
  MapFile& operator=(const MapFile&) = delete;

  // Opens the file, or creates it after the first-time warning. Prints the
  // error and gives false when it cannot be opened or created, or when its
  // size is not a whole number of records.
  [[nodiscard]] bool open();

  uint32_t recordCount();

  // The first record with `serial`: true and `*record` is it; otherwise
  // false and `*record` is a fresh record of `serial` with every entry 0.
  bool findRecord(uint32_t serial, RemoteMailMap* record);

  // Rewrites the first record with the same serial in place, or appends.
  // A write that fails prints "Error %u writing \"rmail.map\"", leaves the
  // file as it was and gives false; a commit that fails after it is said
  // the same way (the disk may then hold the old record or the new).
  [[nodiscard]] bool saveRecord(const RemoteMailMap& record);

  // Renames the first stored record with serial `from` to `to`, keeping
  // its stored entries. Nothing is written when there is none. False as
  // saveRecord.
  [[nodiscard]] bool changeSerialInFile(uint32_t from, uint32_t to);

  // Closes the file at the end of the run. A file written to whose close
  // fails (a write's error may surface only there) prints
  // "Error %u writing \"rmail.map\"" and gives false.
  [[nodiscard]] bool close();

  // Each record in file order until `visit` answers false.
  void readRecordsInOrder(const std::function<bool(const RemoteMailMap&)>& visit);

 private:
  // Index of the first record with `serial` (read into `*record`), or -1.
  int64_t indexOf(uint32_t serial, RemoteMailMap* record);
  bool readNext(RemoteMailMap* record);
  [[nodiscard]] bool writeAt(uint32_t index, const RemoteMailMap& record);

  std::string name_;
  // Closed by close(); the destructor closes one only read, or whose run
  // ended without its close.
  OwnedFile file_;
};

}  // namespace brv
