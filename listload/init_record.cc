/*
 * Opens the host configuration record, accepts it only when it was read whole and its version text
 * matches, then copies its session directory to the caller. Each check prints its own message, and
 * the caller's buffer is written only after all of them have passed.
 */
#include "listload/init_record.h"

#include <cstring>
#include <memory>

#include "hostdata/system_record.h"
#include "hostdata/system_record_load.h"
#include "lib/console.h"
#include "lib/shown_text.h"
#include "platform/owned_file.h"

namespace brv {
namespace {

bool readInitRecord(Handle handle, const char* path, SystemRecord* record) {
  uint32_t done = 0;
  Result rc = readSystemRecord(handle, record, &done);
  if (rc != rc::ok) {
    printText("\a\r\nError %u readint #INIT file \"%s\"\r\n", rc.code(), shownText(path).c_str());
    return false;
  }
  // Checked apart from the result code and before the version test, so that a partly filled record
  // is never compared.
  if (done != SystemRecord::kSize) {
    printText(
        "\a\r\nError (#INIT) - Requested read: %u bytes, Actual read: "
        "%u bytes\r\n",
        SystemRecord::kSize, done);
    return false;
  }
  if (!versionMatches(*record, VersionTest::wholeText)) {
    printText("\a\r\nError: LISTLOAD.EXE=ver%s, BRVSINIT.x=ver%s\r\n", kHostVersion,
              shownText(record->versionText).c_str());
    return false;
  }
  return true;
}

}  // namespace

bool loadInitRecord(const char* path, char* sessionDir) {
  OwnedFile file;
  Result rc = file.open(path, sharedExisting);
  if (rc != rc::ok) {
    printText("\a\r\nError %u opening #INIT file \"%s\"\r\n", rc.code(), shownText(path).c_str());
    return false;
  }
  auto record = std::make_unique<SystemRecord>();
  bool loaded = readInitRecord(file.get(), path, record.get());
  if (loaded) {
    std::strncpy(sessionDir, record->ses_dir().c_str(), SystemRecord::kDirectoryWidth - 1);
    // strncpy adds no NUL when the source has kDirectoryWidth - 1 characters or more, so the last
    // byte is set here.
    sessionDir[SystemRecord::kDirectoryWidth - 1] = '\0';
  }
  return loaded;
}

}  // namespace brv
