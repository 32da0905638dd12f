// A line typed at the keyboard.
#pragma once

namespace brv {

// Reads one line typed at the keyboard into `buffer` (room for `max` + 1).
// Returns false at the end of redirected input (the text read so far is in
// the buffer), true otherwise.
bool readAnswer(char* buffer, int max);

}  // namespace brv
