/*
 * Renames the packet and run log of a failed run to numbered names bound to the caller, and
 * reports what was kept where. The callers pick a target name, and one shared loop finds the first
 * number free for both files and does the rename. When both are kept, the packet goes first and
 * its number is reused for the log. The log must still be open when these functions run, since an
 * open log is the sign that there is one to keep.
 */
#include "reppost/kept_packet.h"

#include "lib/console.h"
#include "lib/file_access.h"
#include "lib/shown_text.h"
#include "platform/file_names.h"
#include "reppost/end_of_run.h"

namespace brv {

namespace {

// Numbers run from 1 to this one, which leaves 0 free to mean that nothing was renamed.
constexpr unsigned kMaxKept = 999;

// The log lies where it was opened, maybe under a remapped directory.
std::string besideLog(const OpenFiles& files, const std::string& name) {
  // The cut keeps the separator: "D:\PKT\A.TMP" gives "D:\PKT\", and a path without a separator
  // gives the bare name.
  size_t cut = files.logPath.find_last_of("\\/");
  return files.logPath.substr(0, cut == std::string::npos ? 0 : cut + 1) + name;
}

std::string keptLogPath(const RunSetup& setup, const OpenFiles& files, unsigned number) {
  return besideLog(files, keptName(setup.callerId, number, ".LOG"));
}

std::string keptPacketPath(const RunSetup& setup, unsigned number) {
  return setup.packetPath(keptName(setup.callerId, number, ".REP"));
}

// A number is free when neither of its names is taken, so that a kept log
// and a kept packet of one number always belong to one run.
bool numberFree(const RunSetup& setup, const OpenFiles& files, unsigned number) {
  // Without an open log only the packet's name has to be free.
  if (files.log.isOpen() && fileExists(keptLogPath(setup, files, number))) return false;
  return !fileExists(keptPacketPath(setup, number));
}

// `from` under the first free number's name made by `target`; the rename
// never replaces a file. The number, or 0 after a message.
template <typename Target>
unsigned renameToFreeNumber(const RunSetup& setup, const OpenFiles& files, const std::string& from,
                            Target target, std::string* kept) {
  for (unsigned number = 1; number <= kMaxKept; ++number) {
    if (!numberFree(setup, files, number)) continue;
    *kept = target(number);
    Result result = renameFile(from, *kept);
    if (result == rc::ok) return number;
    // A name taken between the check and the rename only moves the loop to the next number. Any
    // other error ends the search, with 0 as the answer.
    if (result != rc::fileExists) {
      printMessage("\aError %u keeping \"%s\" as \"%s\"\r\n", result.code(),
                   shownText(from).c_str(), shownText(*kept).c_str());
      return 0;
    }
  }
  printMessage("\aError - no free name to keep \"%s\" under\r\n", shownText(from).c_str());
  return 0;
}

}  // namespace

std::string keptName(uint32_t callerId, unsigned number, const char* ending) {
  unsigned long id = callerId;
  // For caller 44, number 1 gives ID44.LOG and number 2 gives ID44_2.LOG.
  return number == 1 ? formatText("ID%lu%s", id, ending)
                     : formatText("ID%lu_%u%s", id, number, ending);
}

void keepPacketAndLog(const RunSetup& setup, const OpenFiles& files, const std::string& why) {
  std::string packet;
  unsigned number = renameToFreeNumber(
      setup, files, setup.packetPath(setup.packetBbsId + ".rep"),
      [&setup](unsigned n) { return keptPacketPath(setup, n); }, &packet);
  const char* reason = why.c_str();
  // With the packet not renamed there is no number to share, so the log is left alone too.
  if (number == 0) {
    printMessage("\aError - %s; the packet \"%s.rep\" and the run log stay as they are\r\n", reason,
                 shownText(setup.packetBbsId).c_str());
    return;
  }
  if (!files.log.isOpen()) {
    printMessage("\aError - %s; the packet is kept as \"%s\"\r\n", reason,
                 shownText(packet).c_str());
    return;
  }
  std::string log = keptLogPath(setup, files, number);
  printMessage("\aError - %s; the packet is kept as \"%s\" and the run log as \"%s\"\r\n", reason,
               shownText(packet).c_str(), shownText(log).c_str());
  // Tried once, under the packet's number: another number would break the pair. `files` is const,
  // so logPath still holds the old name afterwards.
  Result result = renameFile(files.logPath, log);
  if (result != rc::ok) {
    printMessage("\aError %u keeping \"%s\" as \"%s\"\r\n", result.code(),
                 shownText(files.logPath).c_str(), shownText(log).c_str());
  }
}

void keepLog(const RunSetup& setup, const OpenFiles& files, const std::string& why) {
  if (!files.log.isOpen()) {
    printMessage("\aError - %s\r\n", why.c_str());
    return;
  }
  std::string log;
  std::string from = files.logPath;
  // The packet is not renamed here, yet its name for the number must be free as well, or this log
  // would seem to belong to another run's packet.
  unsigned number = renameToFreeNumber(
      setup, files, from, [&](unsigned n) { return keptLogPath(setup, files, n); }, &log);
  if (number == 0) {
    printMessage("\aError - %s; the run log stays as \"%s\"\r\n", why.c_str(),
                 shownText(from).c_str());
    return;
  }
  printMessage("\aError - %s; the run log is kept as \"%s\"\r\n", why.c_str(),
               shownText(log).c_str());
}

int keepUnfinished(const RunSetup& setup, OpenFiles* files, const RunCounts& counts) {
  removeMessageFile(setup, files);
  // With 2 private and 3 public messages stored the reason reads "the run stopped after 5
  // messages".
  unsigned stored = counts.privateCount + counts.publicCount;
  keepPacketAndLog(setup, *files,
                   stored == 0 ? std::string("nothing stored")
                               : formatText("the run stopped after %u messages", stored));
  // Closed last: keepPacketAndLog() would take a closed log for none and leave it under its run
  // name.
  closeRunLog(files);
  return 1;
}

}  // namespace brv
