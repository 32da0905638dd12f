#include "reppost/packet_extraction.h"


#include "lib/archiver.h"
#include "lib/console.h"
#include "lib/file_access.h"
#include "lib/text_case.h"
#include "platform/clock.h"
#include "reppost/pointer_scripts.h"

namespace brv {

namespace {

// A template with `suffix` appended, its placeholder filled with `name`;
// nothing is run when there is no template.
void runArchiver(RunState* run, char operation, const std::string& suffix,
                 const std::string& name) {
  std::string command = run->zipTemplate(operation);
  if (command.empty()) return;
  runCommand(fillTemplate(command + suffix, name));
}

bool packetFileExists(RunState* run, const std::string& name) {
  return run->remapper.fileExists(run->packetPath(name)) == 1;
}

// One try: extract <id>.rep, rename its message file to a name of the
// moment. True when the renamed file is there.
bool extractUnder(RunState* run, const std::string& bbsId) {
  run->packetBbsId = bbsId;
  runArchiver(run, 'd', ".rep", bbsId);
  DateTime now = currentDateTime();
  run->messageFile = messageFileName(run->callerId, now.minute, now.second);
  runCommand(formatText("ren %s.msg %s", bbsId.c_str(), run->messageFile.c_str()));
  return packetFileExists(run, run->messageFile);
}

}  // namespace

void convertQwkPacket(RunState* run) {
  const std::string& name = run->override.text;
  runArchiver(run, 'd', ".QWK MESSAGES.DAT", name);
  bool extracted = packetFileExists(run, "MESSAGES.DAT");
  runCommand("copy MESSAGES.DAT " + name + ".MSG");
  bool copied = packetFileExists(run, name + ".MSG");
  deleteFile(run->packetPath("MESSAGES.DAT"));
  runArchiver(run, 'c', ".REP " + name + ".MSG", name);
  bool packed = packetFileExists(run, name + ".REP");
  deleteFile(run->packetPath(name + ".MSG"));
  if (extracted && copied && packed) {
    deleteFile(run->packetPath(name + ".QWK"));
    return;
  }
  printMessage("\aError - \"%s.QWK\" could not be converted to \"%s.REP\";"
               " the QWK packet is kept\r\n", name.c_str(), name.c_str());
}

int extractMessageFile(RunState* run) {
  bool found = extractUnder(run, run->systemBbsId);
  if (!found && !run->override.text.empty() &&
      !sameTextIgnoringCase(run->override.text, run->systemBbsId)) {
    found = extractUnder(run, run->override.text);
  }
  if (!found) {
    printMessage("File \"%s\" not found!\r\n", run->messageFile.c_str());
    return 0;
  }
  std::string path = run->packetPath(run->messageFile);
  Result result = run->remapper.openRemapped(path, sharedExisting, &run->packet);
  if (result != rc::ok) {
    run->packet = kNoFile;
    printMessage("Error %u opening InputFile \"%s\"\r\n", result, run->messageFile.c_str());
    return 0;
  }
  if (openFileSize(run->packet) % 128 != 0) {
    printMessage("Error: Response File not a multiple of 128 bytes!\r\n");
    return 0;
  }
  return kGoOn;
}

}  // namespace brv
