/*
 * Compares the exact bytes setColour sends for pairs of colour numbers. Each row sets the global
 * switch, captures the output and turns the switch off again.
 */
#include "lib/colour.h"

#include <gtest/gtest.h>

#include <string>

#include "lib/console.h"
#include "support/console_capture.h"

namespace brv {
namespace {

std::string colourSequence(bool on, int foreground, int background) {
  testing::ConsoleCapture console;
  setColourSwitch(on);
  setColour(foreground, background);
  setColourSwitch(false);
  return console.text();
}

struct ColourCase {
  bool on;
  int foreground;
  int background;
  const char* expected;
};

// Foreground 30 lies in band 30 / 8 = 3, bright and blinking, the one band sent without a leading
// reset. Its colour is 30 % 8 = 6, brown, code 33.
TEST(SetColour, SequencesTable) {
  const ColourCase cases[] = {
      {false, 15, 0, ""},
      {true, 15, 0, "\033[0m\033[1m\033[37;40m"},
      {true, 7, 1, "\033[0m\033[37;44m"},
      {true, 20, 2, "\033[0m\033[5m\033[31;42m"},  // blinking red
      {true, 30, 0, "\033[5m\033[1m\033[33;40m"},  // bright and blinking brown
      {true, 2, 8, "\033[0m\033[32;40m"},          // background 8 is 0
      {true, 2, 12, "\033[0m\033[32;41m"},         // 12 is 4, red
      {true, 3, 31, "\033[0m\033[36;47m"},         // bright/blink not from it
      {true, 0, 21, "\033[0m\033[30;45m"},
  };
  for (const ColourCase& c : cases) {
    EXPECT_EQ(colourSequence(c.on, c.foreground, c.background), c.expected)
        << c.foreground << "/" << c.background;
  }
}

}  // namespace
}  // namespace brv
