/*
 * Wraps console output and typed answers in the editor's colours; the coloured readers return to
 * yellow even when the read fails, so later text does not stay bright white.
 */
#include "arealink/answers.h"

#include "lib/answer_input.h"
#include "lib/colour.h"
#include "lib/console.h"
#include "lib/text.h"
#include "platform/clock.h"

namespace brv {

namespace {

constexpr uint32_t kPauseMs = 1500;

}  // namespace

void colour(int attribute) { setColour(attribute, 0); }

void blankLine() { writeLine(" "); }

void pause() { sleepMilliseconds(kPauseMs); }

void showBanner() {
  clearScreen();
  colour(kBrightWhite);
  writeText("\r\n");
  writeLine("AREALINK - Remote Mail MsgBase Mapping Facility version 1.00C");
  writeText("\r\n");
}

bool readPlain(char* buffer, int max) { return readAnswer(buffer, max); }

bool readTyped(char* buffer, int max) {
  colour(kBrightWhite);
  bool read = readAnswer(buffer, max);
  colour(kYellow);
  return read;
}

bool readChoice(char* buffer, int max) {
  colour(kBrightWhite);
  bool read = readAnswer(buffer, max);
  blankLine();
  colour(kYellow);
  return read;
}

// Strips the blanks in the caller's own buffer, so a number parsed from it afterwards has none
// either. " e" gives 'E'; a digit comes back unchanged.
char choiceOf(char* answer) {
  removeBlanks(answer);
  char first = answer[0];
  return first >= 'a' && first <= 'z' ? static_cast<char>(first - 32) : first;
}

}  // namespace brv
