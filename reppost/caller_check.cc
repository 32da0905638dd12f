/*
 * Opens the user file, counts its records and lets the run go on only when the record at the
 * caller's ID passes the ownership test. A step that refuses prints its own message and returns an
 * exit code, which skips the steps after it. The path, the open file, the user count and the
 * caller's record stay in OpenFiles once all have passed.
 */
#include "reppost/caller_check.h"

#include <cctype>

#include "hostdata/user_file.h"
#include "lib/console.h"
#include "lib/file_access.h"
#include "lib/shown_text.h"

namespace brv {

namespace {

int openUserFile(const RunSetup& setup, OpenFiles* files) {
  files->userFilePath = joinPath(setup.system.ses_dir(), "USER.DAT");
  const char* path = files->userFilePath.c_str();
  if (!setup.remapper.fileExists(files->userFilePath)) {
    printMessage("File \"%s\" not found!\r\n", shownText(path).c_str());
    return 0;
  }
  Result result =
      setup.remapper.openRemapped(files->userFilePath, sharedExisting, files->userFile.receive());
  if (result != rc::ok) {
    printMessage("Error %u opening \"%s\"\r\n", result.code(), shownText(path).c_str());
    return 0;
  }
  uint32_t size = openFileSize(files->userFile.get());
  if (size % UserRecord::kSize != 0) {
    printMessage("Error - \"%s\" not %u bytes/record\r\n", shownText(path).c_str(),
                 static_cast<unsigned>(UserRecord::kSize));
    files->userFile = OwnedFile();  // only read; the size error is the one reported
    return 0;
  }
  // Valid IDs run from 0 to one below this count: with records of 1484 bytes, a file of 2968 bytes
  // gives 2 users, IDs 0 and 1. An empty file passes the size test and gives 0, so no ID is
  // accepted.
  files->userCount = size / UserRecord::kSize;
  return kGoOn;
}

}  // namespace

bool ownsRecord(uint32_t callerId, uint32_t userCount, uint32_t bytesRead,
                const UserRecord& record) {
  // The number sits in a signed byte: ID 200 is held as -56, and the cast makes it 200 again
  // before the comparison.
  return callerId < userCount && bytesRead == UserRecord::kSize &&
         static_cast<uint8_t>(record.userNumber) == callerId % 256;
}

int checkCaller(const RunSetup& setup, OpenFiles* files) {
  int code = openUserFile(setup, files);
  if (code != kGoOn) return code;
  // An ID beyond USER.DAT has no record to read; it fails the ownership test.
  uint32_t done = 0;
  Result result = rc::ok;
  if (setup.callerId < files->userCount) {
    result = readUser(files->userFile.get(), setup.callerId, &files->caller, &done);
  }
  if (result != rc::ok) {
    printMessage("Error %u reading \"%s\"\r\n", result.code(),
                 shownText(files->userFilePath).c_str());
    files->userFile = OwnedFile();  // only read; the read error is the one reported
    return 0;
  }
  if (!ownsRecord(setup.callerId, files->userCount, done, files->caller)) {
    printMessage("IDnum MisMatch (QWK=/%lu, USER.DAT=/%lu)\r\n",
                 static_cast<unsigned long>(setup.callerId),
                 static_cast<unsigned long>(static_cast<uint8_t>(files->caller.userNumber)));
    return 0;
  }
  files->caller.accountType = accountType(files->caller);
  // This refusal ends with exit code 1, where the earlier ones give 0.
  if (ordinaryCaller(files->caller) && !setup.override.text.empty()) {
    printMessage("Error - Override BBS ID only allowed with account type other than U or M\r\n");
    return 1;
  }
  return kGoOn;
}

}  // namespace brv
