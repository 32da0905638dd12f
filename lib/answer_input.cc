#include "lib/answer_input.h"

#include <cstring>

#include "lib/console.h"
#include "platform/clock.h"
#include "platform/keyboard.h"

// The host also changed standard input's handle state once (write-through,
// not inherited); that only concerned how children shared the handle and
// has nothing to mirror here: children inherit standard input as it is.

namespace brv {

namespace {

constexpr uint32_t kNoKeyWaitMs = 133;
constexpr uint8_t kBackspace = 8;

// Ends the answer as the host did: a blank, then CR LF.
void endAnswer() { writeLine(" "); }

}  // namespace

bool readAnswer(char* buffer, int max) {
  if (max < 0) max = 0;
  std::memset(buffer, 0, static_cast<size_t>(max) + 1);
  int position = 0;
  while (position < max) {
    uint8_t character = 0;
    KeyResult key = readKey(&character);
    if (key == KeyResult::endOfInput) return false;
    if (key == KeyResult::none) {  // a cursor or function key
      sleepMilliseconds(kNoKeyWaitMs);
      continue;
    }
    if (character == '\n') continue;
    if (character == '\r') {
      buffer[position] = '\0';
      endAnswer();
      return true;
    }
    if (character == '\t') {
      ++position;  // stores nothing: the answer ends before it
    } else if (character == kBackspace) {
      if (position == 0) continue;
      writeText("\b \b");
      buffer[--position] = '\0';  // a later TAB must not bring it back
    } else {
      buffer[position++] = static_cast<char>(character);
      writeChar(static_cast<char>(character));
    }
  }
  buffer[max] = '\0';
  endAnswer();
  return true;
}

}  // namespace brv
