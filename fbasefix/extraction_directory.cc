/*
 * Gives one extraction a private working directory and ties its removal to the object's lifetime.
 * The path set by make() is what the command runs in, what the room probe writes to and what the
 * destructor removes, so make() has to come first.
 */
#include "fbasefix/extraction_directory.h"

#include "lib/command_runner.h"
#include "lib/console.h"
#include "lib/shown_text.h"
#include "platform/drives.h"
#include "platform/linux_entries.h"
#include "platform/private_directory.h"

namespace brv {

ExtractionDirectory::~ExtractionDirectory() {
  // a scratch folder left behind costs only space
  if (!path_.empty()) (void)removeTree(path_);
}

Result ExtractionDirectory::make() {
  return makeUniquePrivateDirectory(currentDirectory(), "fbasefix-diz.", &path_);
}

Result ExtractionDirectory::run(const std::string& command, const ChildLimits& limits,
                                int* exitCode) {
  *exitCode = -1;
  std::string home = currentDirectory();
  // Not being able to enter the directory is no reason to stop the whole run: the exit code of -1
  // tells the caller that nothing ran.
  if (changeDirectory(path_) != rc::ok) return rc::ok;
  *exitCode = runCommand(command, limits);
  Result back = changeDirectory(home);
  if (back != rc::ok)
    printText("\r\n Error %u changing back to \"%s\"\r\n", back.code(), shownText(home).c_str());
  return back;
}

bool ExtractionDirectory::hasRoomFor(uint64_t bytes) const {
  std::string probe;
  Handle handle = kNoFile;
  if (createUniqueFile(path_, "room.", &probe, &handle) != rc::ok) return false;
  static const uint8_t zeros[4096] = {};
  bool room = true;
  for (uint64_t left = bytes; room && left > 0;) {
    // The last piece may be short: 10000 bytes go out as 4096, 4096 and 1808.
    uint32_t part = static_cast<uint32_t>(left < sizeof zeros ? left : sizeof zeros), done = 0;
    room = writeFile(handle, zeros, part, &done) == rc::ok && done == part;
    left -= part;
  }
  // The call stands before room so that flush and close happen even after a failed write.
  room = flushFile(handle) == rc::ok && room;
  room = closeFile(handle) == rc::ok && room;
  (void)removeEntry(probe);  // the directory is removed whole anyway
  return room;
}

}  // namespace brv
