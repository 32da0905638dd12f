#include "reppost/duplicate_check.h"

#include <algorithm>
#include <vector>

#include "hostdata/message_text.h"
#include "lib/console.h"
#include "lib/file_access.h"
#include "lib/shown_text.h"

namespace brv {

std::string DuplicateCheck::storedCopy(Handle dataFile, const std::string& dataPath,
                                       const std::string& textRoot, const MessageRecord& record,
                                       const std::string& contents) {
  RecentRecords& recent = files_[dataPath];
  Result result = recent.refresh(dataFile);
  if (result != rc::ok) {
    printMessage("Warning - error %u reading \"%s\": not looked for a copy already stored\r\n",
                 result, shownText(dataPath).c_str());
    return std::string();
  }
  MessageRecord stored;
  for (uint32_t index : recent.withKey(messageHeaderKey(record))) {
    // Read again: the window holds keys only, and a host may edit in place.
    if (readMessageRecord(dataFile, index, &stored) != rc::ok) continue;
    if (!sameMessageHeader(stored, record)) continue;
    if (textFileHolds(textRoot, stored, contents)) return stored.textFileName;
  }
  return std::string();
}

// Only a header match opens a text file; its size alone rules most out.
bool DuplicateCheck::textFileHolds(const std::string& textRoot, const MessageRecord& stored,
                                   const std::string& contents) {
  std::string path = messageTextPath(textRoot, stored.baseLetter, stored.textFileName);
  if (stored.textFileName.empty() || !run_->remapper.remapPath(path, kWorkPathMax)) {
    return false;
  }
  Handle handle = kNoFile;
  if (openFile(path, readExisting.flag, readExisting.mode | kNoInherit, &handle) != rc::ok) {
    return false;
  }
  bool same = false;
  if (openFileSize(handle) == contents.size()) {
    std::vector<char> bytes(contents.size());
    uint32_t done = 0;
    Result result = readWithRetry(handle, bytes.data(), static_cast<uint32_t>(bytes.size()), &done);
    same = result == rc::ok && done == contents.size() &&
           std::equal(bytes.begin(), bytes.end(), contents.begin());
  }
  (void)closeFile(handle);  // the file was only read
  return same;
}

}  // namespace brv
