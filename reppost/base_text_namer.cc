/*
 * Makes file names from the clock and sleeps until the name differs from the last one handed out
 * for the same letter.
 */
#include "reppost/base_text_namer.h"

#include "hostdata/message_text.h"
#include "platform/clock.h"

namespace brv {

std::string BaseTextNamer::next(char letter) {
  int slot = letter >= 'A' && letter <= 'Z' ? letter - 'A' : 26;
  std::string name = textFileName(letter, currentDateTime());
  while (name == last_[slot]) {
    sleepMilliseconds(200);
    name = textFileName(letter, currentDateTime());
  }
  last_[slot] = name;
  return name;
}

}  // namespace brv
