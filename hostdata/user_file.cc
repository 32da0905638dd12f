/*
 * Reads single user records by ID out of an open file and builds the names shown for a user from a
 * decoded record. The read borrows the caller's file position: it is saved, moved to the record
 * and put back whether or not the read succeeded. The record is decoded from a buffer that starts
 * zeroed.
 */
#include "hostdata/user_file.h"

#include "hostdata/record_offset.h"
#include "lib/console.h"
#include "lib/file_access.h"

namespace brv {

Result readUser(Handle userFile, uint32_t id, UserRecord* record, uint32_t* bytesRead) {
  uint8_t bytes[UserRecord::kSize] = {};
  *bytesRead = 0;
  int32_t offset = 0;
  if (!recordOffset(id, UserRecord::kSize, &offset)) {  // beyond any end
    decode(bytes, record);
    return rc::ok;
  }
  uint32_t position = filePosition(userFile);
  Result result = seekFile(userFile, offset, 0);
  if (result == rc::ok) {
    result = readWithRetry(userFile, bytes, sizeof bytes, bytesRead);
  }
  // the next read seeks again on its own
  (void)seekFile(userFile, static_cast<int32_t>(position), 0);
  decode(bytes, record);
  return result;
}

static void makeDoubleBlanksSingle(std::string* text) {
  // The search resumes at the same place after an erase, so longer runs shrink too: three blanks
  // become two, then one.
  for (size_t at = text->find("  "); at != std::string::npos; at = text->find("  ", at)) {
    text->erase(at, 1);
  }
}

std::string displayName(const UserRecord& record) {
  constexpr size_t kDisplayNameLength = 50;
  std::string name;
  if (record.aliasFlag != 0) {
    name = record.alias;
  } else {
    name = formatText("%s %s %s", record.firstName.c_str(), record.middleName.c_str(),
                      record.lastName.c_str());
    // An empty middle name leaves two blanks in a row, "ANN  LEE", which become one here.
    makeDoubleBlanksSingle(&name);
  }
  return name.substr(0, kDisplayNameLength);
}

std::string fullName(const UserRecord& record) {
  std::string name = record.firstName + " ";
  if (!record.middleName.empty()) name += record.middleName + " ";
  return name + record.lastName;
}

}  // namespace brv
