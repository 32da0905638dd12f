#include "reppost/caller_lock.h"

#include <utility>

#include "lib/console.h"
#include "lib/file_access.h"
#include "lib/shown_text.h"
#include "platform/owned_file.h"

namespace brv {

namespace {

constexpr const char* kLockFileName = "REPPOST.LCK";
// The lock's path is no path of the host's: no work buffer bounds it.
constexpr size_t kLockPathMax = 4096;

// No pkt_dir to lock in: the run stops at its change into pkt_dir, with
// that step's own message, before anything there is touched.
bool noPacketDirectory(Result result) {
  return result == rc::fileNotFound || result == rc::pathNotFound || result == rc::invalidDrive;
}

}  // namespace

int lockCaller(const RunSetup& setup, OpenFiles* files) {
  std::string path = setup.packetPath(kLockFileName);
  if (!setup.remapper.remapPath(path, kLockPathMax)) {
    printMessage("\aError - \"%s\" is too long once remapped\r\n", shownText(path).c_str());
    return 1;
  }
  // The file is never deleted: a run removing it could let a third run
  // lock a new file beside a run holding the old one.
  OwnedFile lock;
  Result result = openFile(path, sharedCreate.flag, sharedCreate.mode | kNoInherit, lock.receive());
  if (noPacketDirectory(result)) return kGoOn;
  if (result != rc::ok) {
    printMessage("Error %u opening \"%s\"\r\n", result.code(), shownText(path).c_str());
    return 1;
  }
  // The file is never written: its closes, here or at the process's end,
  // have nothing to tell.
  result = lockWaitingOut(lock.get(), setup.callerId, 1);
  if (result == rc::lockViolation) {
    printMessage("Another run is importing the packet of caller %u\r\n",
                 static_cast<unsigned>(setup.callerId));
    return 1;
  }
  if (result != rc::ok) {
    printMessage("Error %u locking \"%s\"\r\n", result.code(), shownText(path).c_str());
    return 1;
  }
  files->callerLock = std::move(lock);  // held to the run's end
  return kGoOn;
}

}  // namespace brv
