#include "lib/plain_name.h"

#include <gtest/gtest.h>

#include <string>

namespace brv {
namespace {

TEST(PlainName, LineEndsControlsDelAndBackslashAreNotPlain) {
  for (std::string name : {std::string("D\nPath: \\L"), std::string("Q\x1aPATH"),
                           std::string("A\\L2"), std::string("X\rY"), std::string("\x1b[2J"),
                           std::string("DEL\x7f"), std::string("NUL\0IN", 6)}) {
    EXPECT_FALSE(isPlainName(name)) << name;
  }
  for (const char* name : {"README.TXT", "#AREA: Z", "caf\xc3\xa9", "a b", "x~y!"}) {
    EXPECT_TRUE(isPlainName(name)) << name;
  }
}

}  // namespace
}  // namespace brv
