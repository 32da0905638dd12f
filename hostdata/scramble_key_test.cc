#include "hostdata/scramble_key.h"

#include <gtest/gtest.h>

namespace brv {
namespace {

TEST(ScrambleKeyTest, ParsesDecimalAndHex) {
  struct Case {
    const char* text;
    bool valid;
    uint8_t key;
  };
  for (const Case& c :
       {Case{"90", true, 90}, Case{"0x5A", true, 0x5A}, Case{"0XfF", true, 0xFF},
        Case{"0", true, 0}, Case{"255", true, 255}, Case{"256", false, 0}, Case{"0x100", false, 0},
        Case{"0x", false, 0}, Case{"", false, 0}, Case{"12a", false, 0}, Case{"-1", false, 0}}) {
    uint8_t key = 0;
    EXPECT_EQ(parseScrambleKey(c.text, &key), c.valid) << c.text;
    if (c.valid) {
      EXPECT_EQ(key, c.key) << c.text;
    }
  }
}

// The key is read once per process; the test binary runs without the
// variable unless the environment sets one.
TEST(ScrambleKeyTest, XorTwiceGivesTheBytesBack) {
  uint8_t bytes[3] = {0x00, 0x5A, 0xFF};
  xorWithScrambleKey(bytes, 3);
  EXPECT_EQ(bytes[0], baseScrambleKey());
  xorWithScrambleKey(bytes, 3);
  EXPECT_EQ(bytes[1], 0x5A);
  EXPECT_EQ(bytes[2], 0xFF);
}

}  // namespace
}  // namespace brv
