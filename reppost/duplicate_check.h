// A message already stored is not stored again: a caller uploads the same
// packet once more when his connection dropped before his reader cleared
// its replies, and a kept packet is imported again once its fault is
// mended. Looked for among the newest records of the MSG.DAT the message
// goes into, with no file of its own.
#pragma once

#include <map>
#include <string>

#include "hostdata/message_record.h"
#include "reppost/recent_records.h"
#include "reppost/run_state.h"

namespace brv {

class DuplicateCheck {
 public:
  explicit DuplicateCheck(RunState* run) : run_(run) {}

  // The text file name of a record among the newest of `dataFile` with
  // `record`'s header whose text file under `textRoot` holds `contents`
  // byte for byte (as stored, scrambled or not). Empty when there is none,
  // or when the data file cannot be read (reported: the message is then
  // stored, a second copy being better than none).
  std::string storedCopy(Handle dataFile, const std::string& dataPath, const std::string& textRoot,
                         const MessageRecord& record, const std::string& contents);

 private:
  bool textFileHolds(const std::string& textRoot, const MessageRecord& stored,
                     const std::string& contents);

  RunState* run_;
  std::map<std::string, RecentRecords> files_;  // by data file path
};

}  // namespace brv
