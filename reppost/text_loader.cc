/*
 * Cuts a message's blocks into lines and builds the stored text from them. Reading moves a
 * position that only load sets back, so rendering the same text twice needs a second load.
 */
#include "reppost/text_loader.h"

#include <algorithm>
#include <cstring>

#include "hostdata/message_text.h"

namespace brv {

void MessageText::load(const uint8_t* blocks, size_t blockCount) {
  text_.assign(blocks, blocks + blockCount * kQwkBlockSize);
  // nextLine stops for good at a zero byte, so one left inside the text would hide everything
  // after it.
  std::replace(text_.begin(), text_.end(), uint8_t{0}, uint8_t{' '});
  position_ = 0;
}

int MessageText::nextLine(char* line) {
  size_t start = position_;
  size_t copied = 0;
  while (position_ < text_.size() && copied < kQwkBlockSize) {
    uint8_t byte = text_[position_];
    if (byte == 0) break;
    ++position_;
    if (byte == kQwkLineEnd) break;
    line[copied++] = static_cast<char>(byte);
  }
  line[copied] = '\0';
  return static_cast<int>(position_ - start);
}

std::string renderTextFile(MessageText* text, bool scramble, uint8_t key) {
  std::string file;
  char line[kQwkBlockSize + 1];
  while (text->nextLine(line) > 0) {
    // A long line arrives in pieces and each is cut by itself: 200 characters come as 128 and 72
    // and are stored as 79 and 72.
    file.append(line, std::min(std::strlen(line), kStoredLineMax));
    file += "\r\n";
  }
  return scramble ? scrambleMessageText(file, key) : file;
}

}  // namespace brv
