// The state of one AREALINK run: the open files, the record being edited
// and the editor's counters.
#pragma once

#include <cstdint>

#include "arealink/map_file.h"
#include "arealink/remote_systems.h"
#include "hostdata/remote_mail_map.h"

namespace brv {

struct Session {
  Session(MapFile& mapFile, RemoteSystemList& remoteSystems)
      : map(mapFile), remotes(remoteSystems) {}

  MapFile& map;
  RemoteSystemList& remotes;
  RemoteMailMap workRecord;
  int pendingChanges = 0;    // changes since the record was opened
  uint32_t screenStart = 0;  // 0: remote bases 0-127; 128: 128-255
  bool firstMenu = true;
  bool recordOpen = false;
};

// How a step of the editor ends.
enum class Next {
  redraw,      // stay in the editor and show it again
  leave,       // back to the main menu
  inputEnded,  // redirected input is exhausted: the run ends
};

}  // namespace brv
