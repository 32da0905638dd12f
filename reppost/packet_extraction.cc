#include "reppost/packet_extraction.h"

#include "lib/command_runner.h"
#include "lib/console.h"
#include "lib/file_access.h"
#include "lib/shown_text.h"
#include "lib/text_case.h"
#include "platform/clock.h"
#include "platform/file_names.h"
#include "reppost/kept_packet.h"
#include "reppost/packet_member.h"
#include "reppost/pointer_scripts.h"

namespace brv {

namespace {

// A template with `suffix` appended, its placeholder filled with `name`;
// nothing is run when there is no template (-1). The command's exit code.
int runArchiver(const RunSetup& setup, char operation, const std::string& suffix,
                const std::string& name) {
  std::string command = setup.zipTemplate(operation);
  if (command.empty()) return -1;
  return runCommand(fillTemplate(command + suffix, name));
}

bool packetFileExists(const RunSetup& setup, const std::string& name) {
  return setup.remapper.fileExists(setup.packetPath(name)) == 1;
}

// 1 is a warning (a member skipped); 2 and more, or none run, a failure.
bool archiverSucceeded(int code) { return code >= 0 && code < 2; }

// The archiver failed: an error of 2 or more other than "no member
// matches" (11), which leaves the message file missing instead.
bool archiverFailed(int code) { return code >= 2 && code != 11; }

enum class Extraction { done, noPacket, failed };

// One try: take <id>.MSG out of <id>.rep and give it a name of the
// moment. A packet that is there but gives no whole message file is
// failed: it is kept for the sysop, never taken for a missing one that the
// caller's next upload replaces.
Extraction extractUnder(RunSetup* setup, OpenFiles* files, const std::string& bbsId) {
  setup->packetBbsId = bbsId;
  PacketMember member(*setup);
  int code = member.extract(bbsId + ".rep", bbsId + ".MSG");
  DateTime now = currentDateTime();
  files->messageFile = messageFileName(setup->callerId, now.minute, now.second);
  // A file of that name is a leftover of a run that was stopped before its
  // end: that old file must not be imported instead.
  std::string path = setup->packetPath(files->messageFile);
  (void)deleteFile(path);  // a file that is not there is no error
  if (!packetFileExists(*setup, bbsId + ".rep")) return Extraction::noPacket;
  // An archiver that ended in error (a disk full, a file beyond the size
  // bound) may have left the message file cut.
  if (archiverFailed(code)) {
    printMessage("\aError %d extracting \"%s.rep\"\r\n", code, shownText(bbsId).c_str());
    return Extraction::failed;
  }
  if (member.moveTo(path)) return Extraction::done;
  printMessage("\aError - \"%s.rep\" gave no message file \"%s.MSG\" as a whole regular file\r\n",
               shownText(bbsId).c_str(), shownText(bbsId).c_str());
  return Extraction::failed;
}

// The .REP just packed proves the conversion only when its message file
// comes out again whole: an old .REP of the name may have stayed as it was.
bool replyPacketHolds(const RunSetup& setup, const std::string& name) {
  PacketMember member(setup);
  int code = member.extract(name + ".REP", name + ".MSG");
  return archiverSucceeded(code) && member.holdsSameAs(setup.packetPath(name + ".MSG"));
}

}  // namespace

void convertQwkPacket(const RunSetup& setup) {
  const std::string& name = setup.override.text;
  std::string messageFile = setup.packetPath(name + ".MSG");
  bool extracted = false;
  {
    PacketMember member(setup);
    extracted = archiverSucceeded(member.extract(name + ".QWK", "MESSAGES.DAT")) &&
                member.moveTo(messageFile);
  }
  bool packed = false;
  if (extracted) {
    runArchiver(setup, 'c', ".REP " + name + ".MSG", name);
    packed = packetFileExists(setup, name + ".REP") && replyPacketHolds(setup, name);
  }
  (void)deleteFile(messageFile);  // a file that is not there is no error
  if (packed) {
    // a packet that cannot be deleted stays, unreported
    (void)deleteFile(setup.packetPath(name + ".QWK"));
    return;
  }
  printMessage(
      "\aError - \"%s.QWK\" could not be converted to \"%s.REP\";"
      " the QWK packet is kept\r\n",
      shownText(name).c_str(), shownText(name).c_str());
}

int extractMessageFile(RunSetup* setup, OpenFiles* files, const RunCounts& counts) {
  Extraction got = extractUnder(setup, files, setup->systemBbsId);
  if (got == Extraction::noPacket && !setup->override.text.empty() &&
      !sameTextIgnoringCase(setup->override.text, setup->systemBbsId)) {
    got = extractUnder(setup, files, setup->override.text);
  }
  if (got == Extraction::failed) return keepUnfinished(*setup, files, counts);
  if (got == Extraction::noPacket) {
    printMessage("File \"%s\" not found!\r\n", shownText(files->messageFile).c_str());
    return 0;
  }
  std::string path = setup->packetPath(files->messageFile);
  Result result = setup->remapper.openRemapped(path, sharedExisting, files->packet.receive());
  if (result != rc::ok) {
    printMessage("Error %u opening InputFile \"%s\"\r\n", result.code(),
                 shownText(files->messageFile).c_str());
    return 0;
  }
  if (openFileSize(files->packet.get()) % 128 != 0) {
    printMessage("Error: Response File not a multiple of 128 bytes!\r\n");
    return 0;
  }
  return kGoOn;
}

}  // namespace brv
