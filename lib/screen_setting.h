// BRV_NOSCREEN: a run nobody watches (a nightly job, output to a log file)
// leaves out what only a screen makes sense of: the counters that overwrite
// themselves with CR and the screen clear. Every other byte stays the same.
#pragma once

namespace brv {

// False when BRV_NOSCREEN is 1; true when it is unset or anything else.
// Read once per run.
bool screenOutput();

}  // namespace brv
