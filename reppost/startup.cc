#include "reppost/startup.h"

#include "hostdata/system_record_load.h"
#include "lib/console.h"
#include "lib/file_access.h"
#include "lib/shown_text.h"
#include "platform/drives.h"
#include "platform/file_names.h"
#include "reppost/system_paths.h"
#include "reppost/texts.h"

namespace brv {

namespace {

// The record file is named by the full path given on the command line and
// read without remapping: the remap rules are only known once it is loaded.
int readRecordFile(RunState* run) {
  const char* path = run->systemPath.c_str();
  if (!fileExists(run->systemPath)) {
    printMessage("File \"%s\" not found!\r\n", shownText(path).c_str());
    return 0;
  }
  Handle handle = kNoFile;
  Result result = openFile(run->systemPath, sharedExisting, &handle);
  if (result != rc::ok) {
    printMessage("Error %u opening \"%s\"\r\n", result, shownText(path).c_str());
    return 0;
  }
  if (openFileSize(handle) % SystemRecord::kSize != 0) {
    printMessage("Error - \"%s\" not %u bytes/record\r\n", shownText(path).c_str(),
                 static_cast<unsigned>(SystemRecord::kSize));
    (void)closeFile(handle);  // the size error is the one reported
    return 0;
  }
  uint32_t done = 0;
  result = readSystemRecord(handle, &run->system, &done);
  (void)closeFile(handle);  // the file was only read
  if (result != rc::ok) {
    printMessage("Error %u reading \"%s\"\r\n", result, shownText(path).c_str());
    return 0;
  }
  return kGoOn;
}

}  // namespace

int loadSystemRecord(RunState* run) {
  int code = readRecordFile(run);
  if (code != kGoOn) return code;
  run->remapper.configure(run->system.pgm_dir(), run->system.nodeNumber);
  return remapSystemPaths(&run->system, &run->remapper) ? kGoOn : 0;
}

std::string runLogPath(const RunState& run) {
  return run.packetPath(formatText("ID%lu.TMP", static_cast<unsigned long>(run.callerId)));
}

void openRunLog(RunState* run) {
  std::string path = runLogPath(*run);
  if (!run->remapWorkPath(&path)) return;
  (void)deleteFile(path);  // a file that is not there is no error
  Handle handle = kNoFile;
  Result result = openFile(path, privateReplace.flag, privateReplace.mode | kNoInherit, &handle);
  if (result != rc::ok) {
    printMessage("Error %u opening log file \"%s\"\r\n", result, shownText(path).c_str());
    return;
  }
  run->log = handle;
  run->logPath = path;
  setRunLog(handle, path);
}

int checkVersion(const RunState& run) {
  if (versionMatches(run.system, VersionTest::releaseLetterCut)) return kGoOn;
  printMessage("Version Error: REPPOST is v%s, %s is v%s",
               versionBeforeLetter(kProgramVersion).c_str(), shownText(run.systemPath).c_str(),
               shownText(run.system.versionText).c_str());
  return 0;
}

int enterPacketDirectory(RunState* run) {
  std::string directory = withoutTrailingBackslash(run->system.pkt_dir());
  Result result = changeDirectory(directory);
  if (result != rc::ok) {
    printMessage("Error %u Changing Directory to \"%s\"\r\n", result, shownText(directory).c_str());
    return 0;
  }
  return kGoOn;
}

int takeSystemBbsId(RunState* run) {
  run->systemBbsId = systemBbsId(run->system.qwkBbsId, run->system.serialNumber);
  if (isPlainName(run->systemBbsId, kPacketIdMax)) return kGoOn;
  printMessage(
      "\aError - the system's QWK BBS ID \"%s\" is not a plain name"
      " (letters, digits, _ or -): no packet name can be made of it\r\n",
      shownText(run->systemBbsId).c_str());
  return 1;
}

}  // namespace brv
