#include "lib/colour.h"

#include <cstdio>

#include "lib/console.h"

namespace brv {

namespace {

bool colourOn = false;

// Colour numbers 0 to 7: black, blue, green, cyan, red, purple, brown,
// white, as ANSI codes.
constexpr int kForegroundCode[8] = {30, 34, 32, 36, 31, 35, 33, 37};
constexpr int kBackgroundCode[8] = {40, 44, 42, 46, 41, 45, 43, 47};

// Bright and blinking come from the foreground alone; values outside 0 to
// 31 are taken modulo 32 so that they never index past the tables.
int colourNumber(int value) { return (value & 31) % 8; }

}  // namespace

void setColourSwitch(bool on) { colourOn = on; }
bool colourSwitch() { return colourOn; }

void setColour(int foreground, int background) {
  if (!colourOn) return;
  int band = (foreground & 31) / 8;  // 0 plain, 1 bright, 2 blink, 3 both
  bool bright = band == 1 || band == 3;
  bool blinking = band == 2 || band == 3;
  if (!(bright && blinking)) writeTextByChar("\033[0m");
  if (blinking) writeTextByChar("\033[5m");
  if (bright) writeTextByChar("\033[1m");
  char codes[16];
  std::snprintf(codes, sizeof codes, "\033[%d;%dm", kForegroundCode[colourNumber(foreground)],
                kBackgroundCode[colourNumber(background)]);
  writeTextByChar(codes);
}

}  // namespace brv
