// Loads the section of QWK.MAP (in ses_dir) for the packet's BBS ID.
#pragma once

#include "reppost/conference_map.h"
#include "reppost/run_state.h"

namespace brv {

// Without QWK.MAP, or without a section for the ID, every conference maps
// to the base of its own number. kGoOn, or exit code 1 after the message
// when the file cannot be opened or a line is wrong.
int loadConferenceMap(const RunSetup& setup, ConferenceMap* map);

}  // namespace brv
