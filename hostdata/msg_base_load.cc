#include "hostdata/msg_base_load.h"

#include <algorithm>

#include "hostdata/msg_base_record.h"
#include "hostdata/scramble_key.h"
#include "lib/file_access.h"
#include "platform/owned_file.h"

namespace brv {

Result loadMsgBaseRecord(const std::string& sesDir, int group, MsgBaseRecord* record,
                         bool* present) {
  uint8_t bytes[MsgBaseRecord::kSize] = {};
  *present = false;
  decode(bytes, record);
  if (group < 1 || group > 255) return rc::invalidParameter;
  OwnedFile file;
  // The host owns msgbase.brv: a missing one is reported, never made here.
  Result result = file.open(joinPath(sesDir, "msgbase.brv"), sharedExisting);
  if (result != rc::ok) return result;
  uint32_t done = 0;
  result = seekFile(file.get(), (group - 1) * static_cast<int32_t>(MsgBaseRecord::kSize), 0);
  if (result == rc::ok) result = readWithRetry(file.get(), bytes, sizeof bytes, &done);
  // A record cut short by the end of the file is no record.
  if (result != rc::ok || done != sizeof bytes) return result;
  xorWithScrambleKey(bytes, sizeof bytes);
  decode(bytes, record);
  *present = true;
  return rc::ok;
}

std::string groupDataFilePath(const std::string& sesDir, const MsgBaseRecord& record) {
  std::string path = record.dataFilePath;
  path.erase(std::remove(path.begin(), path.end(), ' '), path.end());
  return path.empty() ? joinPath(sesDir, "MSG.DAT") : path;
}

}  // namespace brv
