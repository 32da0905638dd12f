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
#include "reppost/text_digests.h"

namespace brv {

class DuplicateCheck {
 public:
  explicit DuplicateCheck(RunState* run, TextDigestFunction digest = textDigest)
      : run_(run), digest_(digest) {}

  // The text file name of a record among the newest of `dataFile` with
  // `record`'s header whose text file under `textRoot` holds `contents`
  // byte for byte (as stored, scrambled or not). Empty when there is none,
  // or when the data file cannot be read (reported: the message is then
  // stored, a second copy being better than none). A stored text is read
  // once a run to rule it out, and again only when its digest matches.
  std::string storedCopy(Handle dataFile, const std::string& dataPath, const std::string& textRoot,
                         const MessageRecord& record, const std::string& contents);

  // Stored texts opened so far in the run.
  uint32_t textsRead() const { return textsRead_; }

 private:
  // One MSG.DAT: its newest records and what is known of their texts.
  struct Window {
    explicit Window(TextDigestFunction digest) : digests(digest) {}
    RecentRecords recent;
    TextDigests digests;
    uint32_t reloads = 0;  // of `recent` when `digests` were learnt
  };
  bool textFileHolds(Window* window, uint32_t index, const std::string& key,
                     const std::string& contents);

  RunState* run_;
  TextDigestFunction digest_;
  std::map<std::string, Window> files_;  // by data file path
  uint32_t textsRead_ = 0;
};

}  // namespace brv
