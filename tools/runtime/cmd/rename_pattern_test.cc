/*
 * Runs a table of names and patterns through applyRenamePattern and compares each new name.
 */
#include "tools/runtime/cmd/rename_pattern.h"

#include <gtest/gtest.h>

namespace brv {
namespace {

TEST(RenamePatternTest, NamesAsTheHostFormsThem) {
  struct Case {
    const char* name;
    const char* pattern;
    const char* result;
  };
  // Covers patterns longer than the name, names or patterns without a dot, and a name with two
  // dots, where only the last ending changes.
  const Case cases[] = {
      {"mybbs.msg", "*.bak", "mybbs.bak"}, {"mybbs.msg", "NEW.MSG", "NEW.MSG"},
      {"abc.txt", "b*.txt", "bbc.txt"},    {"abc.txt", "??x.*", "abx.txt"},
      {"a.txt", "???.*", "a.txt"},         {"readme", "*.txt", "readme.txt"},
      {"mp57.ptr", "*.*", "mp57.ptr"},     {"mp57.ptr", "*", "mp57"},
      {"x.tar.gz", "*.tgz", "x.tar.tgz"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(applyRenamePattern(c.name, c.pattern), c.result) << c.name << " / " << c.pattern;
  }
}

}  // namespace
}  // namespace brv
