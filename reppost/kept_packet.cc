#include "reppost/kept_packet.h"

#include "lib/console.h"
#include "lib/file_access.h"
#include "lib/shown_text.h"
#include "platform/file_names.h"

namespace brv {

namespace {

constexpr unsigned kMaxKept = 999;

// The log lies where it was opened, maybe under a remapped directory.
std::string besideLog(const RunState& run, const std::string& name) {
  size_t cut = run.logPath.find_last_of("\\/");
  return run.logPath.substr(0, cut == std::string::npos ? 0 : cut + 1) + name;
}

// The packet under the first kept name whose log name is free as well;
// the rename never replaces a file. Its number, or 0.
unsigned keepPacket(RunState* run, std::string* kept) {
  std::string packet = run->packetPath(run->packetBbsId + ".rep");
  for (unsigned number = 1; number <= kMaxKept; ++number) {
    if (run->log != 0 && fileExists(besideLog(*run, keptName(run->callerId, number, ".LOG")))) {
      continue;
    }
    *kept = run->packetPath(keptName(run->callerId, number, ".REP"));
    Result result = renameFile(packet, *kept);
    if (result == rc::ok) return number;
    if (result != rc::fileExists) {
      printMessage("\aError %u keeping \"%s\" as \"%s\"\r\n", result, shownText(packet).c_str(),
                   shownText(*kept).c_str());
      return 0;
    }
  }
  printMessage("\aError - no free name to keep \"%s\" under\r\n", shownText(packet).c_str());
  return 0;
}

}  // namespace

std::string keptName(uint32_t callerId, unsigned number, const char* ending) {
  unsigned long id = callerId;
  return number == 1 ? formatText("ID%lu%s", id, ending)
                     : formatText("ID%lu_%u%s", id, number, ending);
}

void keepPacketAndLog(RunState* run) {
  std::string packet;
  unsigned number = keepPacket(run, &packet);
  std::string log = run->log != 0 && number != 0
                        ? besideLog(*run, keptName(run->callerId, number, ".LOG"))
                        : std::string();
  unsigned count = run->unstoredCount;
  if (number == 0) {
    printMessage(
        "\aError - %u messages could not be stored; the packet \"%s.rep\" and the"
        " run log stay as they are\r\n",
        count, shownText(run->packetBbsId).c_str());
    return;
  }
  if (log.empty()) {
    printMessage("\aError - %u messages could not be stored; the packet is kept as \"%s\"\r\n",
                 count, shownText(packet).c_str());
    return;
  }
  printMessage(
      "\aError - %u messages could not be stored; the packet is kept as \"%s\""
      " and the run log as \"%s\"\r\n",
      count, shownText(packet).c_str(), shownText(log).c_str());
  Result result = renameFile(run->logPath, log);
  if (result != rc::ok) {
    printMessage("\aError %u keeping \"%s\" as \"%s\"\r\n", result, shownText(run->logPath).c_str(),
                 shownText(log).c_str());
  }
}

}  // namespace brv
