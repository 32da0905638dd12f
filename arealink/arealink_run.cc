#include "arealink/arealink_run.h"

#include "arealink/answers.h"
#include "arealink/main_menu.h"
#include "arealink/map_file.h"
#include "arealink/remote_systems.h"
#include "arealink/session.h"
#include "hostdata/scramble_key.h"
#include "lib/console.h"
#include "lib/file_access.h"
#include "platform/std_handles.h"

namespace brv {

namespace {

constexpr uint32_t kFileHandles = 20;

// The editor needs the extended message bases; without ANCHOR.BRV it only
// lacks defaults and descriptions.
bool checkSessionDirectory() {
  if (!fileExists("msgbase.brv")) {
    writeLine("Error: \"Extended MsgBase\" Required!");
    writeLine("       If you HAVE the Extended MsgBase installed, make sure you");
    writeLine("       are in your SESSION DIRectory!");
    blankLine();
    return false;
  }
  if (!fileExists("anchor.brv")) {
    writeLine("Warning: ANCHOR.BRV file not found (informational message only)");
    blankLine();
  }
  return true;
}

// Redirected input ran out: say so, and whether an open record's changes
// were lost with it.
int endOfInput(const Session& session) {
  writeLine(" ");
  bool dropped = session.recordOpen && session.pendingChanges > 0;
  if (dropped)
    writeLine(formatText("End of input: unsaved changes to Serial# %lu dropped, AREALINK ends.",
                         static_cast<unsigned long>(session.workRecord.serialNumber)));
  else
    writeLine("End of input: AREALINK ends.");
  return dropped ? 1 : 0;
}

}  // namespace

int runAreaLink() {
  ensureStandardHandles();
  (void)setMaxFileHandles(kFileHandles);  // the run goes on with the handles it has
  showBanner();
  if (!scrambleKeySettingUsable()) return 1;
  if (!checkSessionDirectory()) return 1;
  MapFile map;
  if (!map.open()) return 1;
  RemoteSystemList remotes;
  Session session(map, remotes);
  int exitCode = 0;
  if (runMainMenu(session) == MenuEnd::inputEnded) exitCode = endOfInput(session);
  // The changes saved may not all be on disk: said, and exit code 1.
  if (!map.close()) exitCode = 1;
  colour(kWhite);
  return exitCode;
}

}  // namespace brv
