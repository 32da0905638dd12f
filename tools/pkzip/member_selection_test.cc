/*
 * Checks the pattern matching, the path test, the selection and the quoting for unzip on fixed
 * names, without an archive or a running unzip.
 */
#include "tools/pkzip/member_selection.h"

#include <gtest/gtest.h>

namespace brv {
namespace {

TEST(MemberSelectionTest, HostWildcardsWithoutRegardToCase) {
  struct Case {
    const char* name;
    const char* pattern;
    bool matches;
  };
  // The last two rows cover empty input: an empty pattern fails on the first character of a name,
  // while "*" matches an empty name because trailing stars are skipped.
  const Case cases[] = {
      {"messages.dat", "MESSAGES.DAT", true},
      {"mp57.ptr", "mp*.ptr", true},
      {"MP57.PTR", "mp*.ptr", true},
      {"mp57.ptx", "mp*.ptr", false},
      {"README", "*.*", true},
      {"a.b", "*", true},
      {"file_id.diz", "FILE_ID.DIZ", true},
      {"ab", "a?", true},
      {"a", "a?", false},
      {"abcabd", "*abd", true},
      {"x.txt", "", false},
      {"", "*", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(matchesHostPattern(c.name, c.pattern), c.matches)
        << c.name << " / " << c.pattern;
  }
}

TEST(MemberSelectionTest, LongStarPatternsStayFast) {
  // No "b" exists, so the match must fail. The early stars take nothing, and the last one then
  // takes the remaining letters one at a time; retrying every star instead would explode in the
  // number of combinations.
  std::string name(4000, 'a');
  EXPECT_FALSE(matchesHostPattern(name, "*a*a*a*a*a*a*a*a*a*b"));
}

TEST(MemberSelectionTest, SafeMemberPaths) {
  EXPECT_TRUE(isSafeMemberPath("messages.dat"));
  EXPECT_TRUE(isSafeMemberPath("sub/dir/x.txt"));
  EXPECT_TRUE(isSafeMemberPath("a..b"));
  EXPECT_FALSE(isSafeMemberPath("/etc/passwd"));
  EXPECT_FALSE(isSafeMemberPath("\\x"));
  // There is no separator here, so only the drive letter test can refuse it.
  EXPECT_FALSE(isSafeMemberPath("C:x"));
  EXPECT_FALSE(isSafeMemberPath("../x"));
  EXPECT_FALSE(isSafeMemberPath("a/../../x"));
  EXPECT_FALSE(isSafeMemberPath("a\\..\\x"));
  EXPECT_FALSE(isSafeMemberPath("a/.."));
}

TEST(MemberSelectionTest, SelectsByNamePartAndReportsTheRest) {
  std::vector<std::string> stored = {"sub/", "sub/mp57.ptr", "MESSAGES.DAT",
                                     "../mp58.ptr", "other.txt"};
  MemberSelection all = selectMembers(stored, {});
  EXPECT_EQ(all.chosen, (std::vector<std::string>{
                            "sub/mp57.ptr", "MESSAGES.DAT", "other.txt"}));
  // "sub/" is in neither list, since directory entries are dropped before the path test.
  EXPECT_EQ(all.refused, std::vector<std::string>{"../mp58.ptr"});

  MemberSelection some = selectMembers(stored, {"MP*.PTR", "none.*"});
  EXPECT_EQ(some.chosen, std::vector<std::string>{"sub/mp57.ptr"});
  // "MP*.PTR" hits this member by its name part, so it is reported as refused although the pattern
  // also chose another one.
  EXPECT_EQ(some.refused, std::vector<std::string>{"../mp58.ptr"});
  EXPECT_EQ(some.unmatched, std::vector<std::string>{"none.*"});
}

TEST(MemberSelectionTest, LiteralsForUnzip) {
  EXPECT_EQ(unzipLiteral("messages.dat"), "messages.dat");
  // With the C++ escapes removed, the expected text is a\*b\?\[c\].d.
  EXPECT_EQ(unzipLiteral("a*b?[c].d"), "a\\*b\\?\\[c\\].d");
  EXPECT_EQ(unzipLiteral("-x"), "\\-x");
  EXPECT_EQ(memberBaseName("sub/dir/x.txt"), "x.txt");
  EXPECT_EQ(memberBaseName("dos\\x.txt"), "x.txt");
}

}  // namespace
}  // namespace brv
