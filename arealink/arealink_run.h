// One AREALINK run: start-up checks, the menu, and the exit code.
#pragma once

namespace brv {

// Works in the current directory (the node's session directory). Returns
// 0 after Q at the main menu, 1 after a start-up error; at the end of
// redirected input 1 when unsaved changes of an open record were dropped,
// else 0.
int runAreaLink();

}  // namespace brv
