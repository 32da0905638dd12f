// A message's text blocks and the text file made of them: lines end at
// byte 0xE3, are cut to 79 characters and stored with CR LF, scrambled
// when the host keeps its message texts scrambled.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace brv {

inline constexpr size_t kQwkBlockSize = 128;
inline constexpr uint8_t kQwkLineEnd = 0xE3;
inline constexpr size_t kStoredLineMax = 79;

// The text of one message, as its blocks were read. A message of any
// length is held whole.
class MessageText {
 public:
  // Takes the blocks, every zero byte turned into a blank, and starts
  // reading from the first byte.
  void load(const uint8_t* blocks, size_t blockCount);

  // Copies the next line into `line` (room for 129 bytes): up to a 0xE3
  // (consumed, not copied), a zero byte, the end of the text or 128
  // characters. Returns the bytes taken, 0xE3 included: 1 for an empty
  // line, 0 when no text is left.
  int nextLine(char* line);

 private:
  std::vector<uint8_t> text_;
  size_t position_ = 0;
};

// The whole text file for the loaded text: each line cut to 79 characters
// and ended with CR LF; when `scramble`, a first byte 0xFF and every
// following byte scrambled with `key`.
std::string renderTextFile(MessageText* text, bool scramble, uint8_t key);

}  // namespace brv
