/*
 * Checks which file names are accepted, and how a path with blanks is treated on its way into a
 * command: it is allowed by pathIsSafeForCommand() and quoted by commandArgument().
 */
#include "fbasefix/safe_file_name.h"

#include <gtest/gtest.h>

#include "lib/command_argument.h"

namespace brv {
namespace {

// NULL.TXT, CONFIG.SYS and COM10.ZIP only begin like device names and must pass, so a plain prefix
// test would fail here. The empty name passes too.
TEST(SafeFileName, TableOfNames) {
  const struct {
    const char* name;
    bool safe;
  } cases[] = {
      {"FILE.ZIP", true},   {"MY FILE.TXT", true}, {"", true},          {"..\\USER.DAT", false},
      {"..", false},        {"A/B", false},        {"C:X.ZIP", false},  {"A\\B", false},
      {"X\".ZIP", false},   {"A>B", false},        {"A<B", false},      {"A|B", false},
      {"A&DEL", false},     {"A^B", false},        {"%PATH%", false},   {"*.*", false},
      {"A?.ZIP", false},    {"A\rB", false},       {"NUL", false},      {"con", false},
      {"LPT1.TXT", false},  {"Clock$", false},     {"COM9.ZIP", false}, {"NULL.TXT", true},
      {"CONFIG.SYS", true}, {"COM10.ZIP", true},
  };
  for (const auto& c : cases) EXPECT_EQ(fileNameIsSafe(c.name), c.safe) << c.name;
}

TEST(SafeFileName, CommandArgumentsAreQuotedWhenTheyHoldBlanks) {
  EXPECT_EQ(commandArgument("D:\\FILES\\A.ZIP"), "D:\\FILES\\A.ZIP");
  EXPECT_EQ(commandArgument("D:\\MY FILES\\A.ZIP"), "\"D:\\MY FILES\\A.ZIP\"");
  EXPECT_TRUE(pathIsSafeForCommand("D:\\MY FILES\\A.ZIP"));
  // Quoting is no substitute for this check: "&" is refused wherever it stands in the path, here
  // in a directory name.
  EXPECT_FALSE(pathIsSafeForCommand("D:\\A&B\\A.ZIP"));
}

}  // namespace
}  // namespace brv
