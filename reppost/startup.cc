/*
 * Brings the run from a path on the command line to the point where packets can be handled.
 * loadSystemRecord has to come first, since the later steps take their directories, version and
 * BBS ID from the record it fills. Once openRunLog has set the log, console messages are mirrored
 * into it; what was printed before is not in it. A bad record, version or directory ends the run
 * with exit code 0 and an unusable BBS ID with 1, while a log that cannot be opened does not stop
 * it.
 */
#include "reppost/startup.h"

#include <utility>

#include "hostdata/system_record_load.h"
#include "lib/console.h"
#include "lib/file_access.h"
#include "lib/shown_text.h"
#include "platform/drives.h"
#include "platform/file_names.h"
#include "platform/owned_file.h"
#include "reppost/system_paths.h"
#include "reppost/texts.h"

namespace brv {

namespace {

// The record file is named by the full path given on the command line and
// read without remapping: the remap rules are only known once it is loaded.
int readRecordFile(RunSetup* setup) {
  const char* path = setup->systemPath.c_str();
  if (!fileExists(setup->systemPath)) {
    printMessage("File \"%s\" not found!\r\n", shownText(path).c_str());
    return 0;
  }
  OwnedFile file;  // only read
  Result result = file.open(setup->systemPath, sharedExisting);
  if (result != rc::ok) {
    printMessage("Error %u opening \"%s\"\r\n", result.code(), shownText(path).c_str());
    return 0;
  }
  // The file must hold whole records. A size of 0 also leaves no remainder, so an empty file
  // passes here and is left to the read below.
  if (openFileSize(file.get()) % SystemRecord::kSize != 0) {
    printMessage("Error - \"%s\" not %u bytes/record\r\n", shownText(path).c_str(),
                 static_cast<unsigned>(SystemRecord::kSize));
    return 0;
  }
  uint32_t done = 0;
  result = readSystemRecord(file.get(), &setup->system, &done);
  if (result != rc::ok) {
    printMessage("Error %u reading \"%s\"\r\n", result.code(), shownText(path).c_str());
    return 0;
  }
  return kGoOn;
}

}  // namespace

int loadSystemRecord(RunSetup* setup) {
  int code = readRecordFile(setup);
  if (code != kGoOn) return code;
  // The rules have to be set before the directories go through them. pgm_dir is handed over as the
  // record holds it, because the slots are rewritten only in the next step.
  setup->remapper.configure(setup->system.pgm_dir(), setup->system.nodeNumber);
  return remapSystemPaths(&setup->system, &setup->remapper) ? kGoOn : 0;
}

std::string runLogPath(const RunSetup& setup) {
  return setup.packetPath(formatText("ID%lu.TMP", static_cast<unsigned long>(setup.callerId)));
}

void openRunLog(const RunSetup& setup, OpenFiles* files) {
  std::string path = runLogPath(setup);
  // remapWorkPath has already printed why; the run goes on with no log and files->log stays unset.
  if (!setup.remapWorkPath(&path)) return;
  (void)deleteFile(path);  // a file that is not there is no error
  OwnedFile log;
  Result result =
      openFile(path, privateReplace.flag, privateReplace.mode | kNoInherit, log.receive());
  if (result != rc::ok) {
    printMessage("Error %u opening log file \"%s\"\r\n", result.code(), shownText(path).c_str());
    return;
  }
  log.markWritten();  // the console mirrors every message into it
  // The console gets the bare handle, while ownership moves to files->log below; the file must
  // stay open for as long as messages are mirrored.
  setRunLog(log.get(), path);
  files->log = std::move(log);
  files->logPath = path;
}

int checkVersion(const RunSetup& setup) {
  if (versionMatches(setup.system, VersionTest::releaseLetterCut)) return kGoOn;
  printMessage("Version Error: REPPOST is v%s, %s is v%s",
               versionBeforeLetter(kProgramVersion).c_str(), shownText(setup.systemPath).c_str(),
               shownText(setup.system.versionText).c_str());
  return 0;
}

int enterPacketDirectory(const RunSetup& setup) {
  std::string directory = withoutTrailingBackslash(setup.system.pkt_dir());
  Result result = changeDirectory(directory);
  if (result != rc::ok) {
    printMessage("Error %u Changing Directory to \"%s\"\r\n", result.code(),
                 shownText(directory).c_str());
    return 0;
  }
  return kGoOn;
}

int takeSystemBbsId(RunSetup* setup) {
  // The ID is stored before it is tested, so after a refusal only the exit code keeps the run from
  // using it.
  setup->systemBbsId = systemBbsId(setup->system.qwkBbsId, setup->system.serialNumber);
  if (isPlainName(setup->systemBbsId, kPacketIdMax)) return kGoOn;
  printMessage(
      "\aError - the system's QWK BBS ID \"%s\" is not a plain name"
      " (letters, digits, _ or -): no packet name can be made of it\r\n",
      shownText(setup->systemBbsId).c_str());
  return 1;
}

}  // namespace brv
