#include "reppost/caller_check.h"

#include <cctype>

#include "hostdata/user_file.h"
#include "lib/console.h"
#include "lib/file_access.h"
#include "lib/shown_text.h"

namespace brv {

namespace {

int openUserFile(RunState* run) {
  run->userFilePath = joinPath(run->system.ses_dir(), "USER.DAT");
  const char* path = run->userFilePath.c_str();
  if (!run->remapper.fileExists(run->userFilePath)) {
    printMessage("File \"%s\" not found!\r\n", shownText(path).c_str());
    return 0;
  }
  Result result = run->remapper.openRemapped(run->userFilePath, sharedExisting, &run->userFile);
  if (result != rc::ok) {
    run->userFile = kNoFile;
    printMessage("Error %u opening \"%s\"\r\n", result, shownText(path).c_str());
    return 0;
  }
  uint32_t size = openFileSize(run->userFile);
  if (size % UserRecord::kSize != 0) {
    printMessage("Error - \"%s\" not %u bytes/record\r\n", shownText(path).c_str(),
                 static_cast<unsigned>(UserRecord::kSize));
    (void)closeFile(run->userFile);  // the size error is the one reported
    run->userFile = kNoFile;
    return 0;
  }
  run->userCount = size / UserRecord::kSize;
  return kGoOn;
}

}  // namespace

bool ownsRecord(uint32_t callerId, uint32_t userCount, uint32_t bytesRead,
                const UserRecord& record) {
  return callerId < userCount && bytesRead == UserRecord::kSize &&
         static_cast<uint8_t>(record.userNumber) == callerId % 256;
}

int checkCaller(RunState* run) {
  int code = openUserFile(run);
  if (code != kGoOn) return code;
  // An ID beyond USER.DAT has no record to read; it fails the ownership test.
  uint32_t done = 0;
  Result result = rc::ok;
  if (run->callerId < run->userCount) {
    result = readUser(run->userFile, run->callerId, &run->caller, &done);
  }
  if (result != rc::ok) {
    printMessage("Error %u reading \"%s\"\r\n", result, shownText(run->userFilePath).c_str());
    (void)closeFile(run->userFile);  // the read error is the one reported
    run->userFile = kNoFile;
    return 0;
  }
  if (!ownsRecord(run->callerId, run->userCount, done, run->caller)) {
    printMessage("IDnum MisMatch (QWK=/%lu, USER.DAT=/%lu)\r\n",
                 static_cast<unsigned long>(run->callerId),
                 static_cast<unsigned long>(static_cast<uint8_t>(run->caller.userNumber)));
    return 0;
  }
  run->caller.accountType = run->accountType();
  if (run->ordinaryCaller() && !run->override.text.empty()) {
    printMessage("Error - Override BBS ID only allowed with account type other than U or M\r\n");
    return 1;
  }
  return kGoOn;
}

}  // namespace brv
