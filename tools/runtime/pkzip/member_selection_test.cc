/*
 * Pins down the matching, path and refusal rules of member selection with small hand-made member
 * lists; no archive or file is touched. The larger tests run selectMembers and turn its result
 * into lines through outcome(), so that a single comparison covers which members matched, their
 * order and the exact wording of each refusal.
 */
#include "tools/runtime/pkzip/member_selection.h"

#include <gtest/gtest.h>

namespace brv {
namespace {

TEST(MemberSelectionTest, HostWildcardsWithoutRegardToCase) {
  struct Case {
    const char* name;
    const char* pattern;
    bool matches;
  };
  // The pairs cover both directions of case folding, "*.*" matching a name without a dot, "?"
  // needing exactly one character, a star that has to back up ("abcabd"), and an empty pattern,
  // which does not match a name that has characters.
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
    EXPECT_EQ(matchesHostPattern(c.name, c.pattern), c.matches) << c.name << " / " << c.pattern;
  }
}

// No "b" occurs in the name, so the match must fail after trying every place for the last star. A
// matcher that also retried the earlier stars would go through a huge number of combinations; here
// there is no time check, and such a matcher would show itself by not finishing.
TEST(MemberSelectionTest, LongStarPatternsStayFast) {
  std::string name(4000, 'a');
  EXPECT_FALSE(matchesHostPattern(name, "*a*a*a*a*a*a*a*a*a*b"));
}

TEST(MemberSelectionTest, SafeMemberPaths) {
  EXPECT_TRUE(isSafeMemberPath("messages.dat"));
  EXPECT_TRUE(isSafeMemberPath("sub/dir/x.txt"));
  // Two dots inside a component are an ordinary name; only a component that is exactly ".."
  // climbs.
  EXPECT_TRUE(isSafeMemberPath("a..b"));
  EXPECT_FALSE(isSafeMemberPath("/etc/passwd"));
  EXPECT_FALSE(isSafeMemberPath("\\x"));
  EXPECT_FALSE(isSafeMemberPath("C:x"));
  EXPECT_FALSE(isSafeMemberPath("../x"));
  // Refused for holding ".." at all; the check does not work out where the path would end up.
  EXPECT_FALSE(isSafeMemberPath("a/../../x"));
  EXPECT_FALSE(isSafeMemberPath("a\\..\\x"));
  EXPECT_FALSE(isSafeMemberPath("a/.."));
}

// Each matched member as "name" or "name: reason".
std::vector<std::string> outcome(const std::vector<StoredMember>& stored,
                                 const MemberSelection& selection) {
  std::vector<std::string> lines;
  for (const SelectedMember& member : selection.matched) {
    // The index leads back into the stored list, so this also checks that selection numbers
    // members by their place in that list and not among the matches.
    std::string line = stored[member.index].name;
    if (!member.reason.empty()) line += ": " + member.reason;
    lines.push_back(line);
  }
  return lines;
}

TEST(MemberSelectionTest, SelectsByNamePartAndReportsTheRest) {
  std::vector<StoredMember> stored = {{"sub/", ""},         {"sub/mp57.ptr", ""},
                                      {"MESSAGES.DAT", ""}, {"../mp58.ptr", ""},
                                      {"other.txt", ""},    {"link.txt", "it is a link"}};
  // With no patterns all six members are matched, the directory, the climbing path and the link
  // included; those three only gain a reason.
  MemberSelection all = selectMembers(stored, {});
  EXPECT_EQ(outcome(stored, all),
            (std::vector<std::string>{"sub/: it is a directory", "sub/mp57.ptr", "MESSAGES.DAT",
                                      "../mp58.ptr: its path leads out of the directory",
                                      "other.txt", "link.txt: it is a link"}));
  EXPECT_TRUE(all.unmatched.empty());

  // "SUB" matches the directory "sub/" because its name part is "sub" once the slash is gone,
  // while "MP*.PTR" finds members by name part under any path. The link and "other.txt" match no
  // pattern and so do not appear at all.
  MemberSelection some = selectMembers(stored, {"MP*.PTR", "none.*", "SUB"});
  EXPECT_EQ(outcome(stored, some),
            (std::vector<std::string>{"sub/: it is a directory", "sub/mp57.ptr",
                                      "../mp58.ptr: its path leads out of the directory"}));
  EXPECT_EQ(some.unmatched, std::vector<std::string>{"none.*"});
}

TEST(MemberSelectionTest, RefusesWhatNamesNoFileOfItsOwnHere) {
  // "..\x" and "/etc/x" share the name part "x", yet the second keeps its path reason: a clash is
  // noted only when no other reason stands. "b/mp57.ptr" quotes "mp57.ptr", the first spelling,
  // not the "MP57.PTR" just before it.
  std::vector<StoredMember> stored = {{"NUL", ""},      {"con", ""},        {"dir/LPT1.TXT", ""},
                                      {"clock$", ""},   {"C:x", ""},        {"..\\x", ""},
                                      {"/etc/x", ""},   {"a/.", ""},        {"mp57.ptr", ""},
                                      {"MP57.PTR", ""}, {"b/mp57.ptr", ""}, {"nul.ptr.txt", ""},
                                      {"[AB].ZIP", ""}};
  EXPECT_EQ(
      outcome(stored, selectMembers(stored, {})),
      (std::vector<std::string>{
          "NUL: it is a device name", "con: it is a device name",
          "dir/LPT1.TXT: it is a device name", "clock$: it is a device name",
          "C:x: its path leads out of the directory", "..\\x: its path leads out of the directory",
          "/etc/x: its path leads out of the directory", "a/.: it has no file name", "mp57.ptr",
          "MP57.PTR: the member mp57.ptr comes first under that name",
          "b/mp57.ptr: the member mp57.ptr comes first under that name",
          "nul.ptr.txt: it is a device name", "[AB].ZIP"}));
  // The last entry has a control character in its directory part only, and is accepted, since that
  // part never reaches the disk.
  std::vector<StoredMember> unsafe = {{"", ""},        {"a\x1b[2Jb", ""}, {"tab\there", ""},
                                      {"del\x7f", ""}, {"a<b", ""},       {"a>b", ""},
                                      {"a\"b", ""},    {"a|b", ""},       {"a?b", ""},
                                      {"a*b", ""},     {"d:/x", ""},      {"\x1b/ok.txt", ""}};
  EXPECT_EQ(
      outcome(unsafe, selectMembers(unsafe, {})),
      (std::vector<std::string>{": it has no name",
                                "a\x1b[2Jb: its name holds a character no host file name can hold",
                                "tab\there: its name holds a character no host file name can hold",
                                "del\x7f: its name holds a character no host file name can hold",
                                "a<b: its name holds a character no host file name can hold",
                                "a>b: its name holds a character no host file name can hold",
                                "a\"b: its name holds a character no host file name can hold",
                                "a|b: its name holds a character no host file name can hold",
                                "a?b: its name holds a character no host file name can hold",
                                "a*b: its name holds a character no host file name can hold",
                                "d:/x: its path leads out of the directory", "\x1b/ok.txt"}))
      << "only the name part becomes a file";
  // A bracket is no wildcard: "[AB].ZIP" names itself alone.
  std::vector<StoredMember> archives = {{"A.ZIP", ""}, {"[AB].ZIP", ""}};
  // Were brackets a character set, "[ab].zip" would pick "A.ZIP" instead.
  EXPECT_EQ(outcome(archives, selectMembers(archives, {"[ab].zip"})),
            std::vector<std::string>{"[AB].ZIP"});
}

TEST(MemberSelectionTest, LiteralsForUnzip) {
  EXPECT_EQ(unzipLiteral("messages.dat"), "messages.dat");
  // The C++ literal doubles each backslash; the result is a\*b\?\[c\].d, with one backslash before
  // each special character and none before the plain dot.
  EXPECT_EQ(unzipLiteral("a*b?[c].d"), "a\\*b\\?\\[c\\].d");
  EXPECT_EQ(unzipLiteral("-x"), "\\-x");
  EXPECT_EQ(memberBaseName("sub/dir/x.txt"), "x.txt");
  // A backslash separates components here just as "/" does.
  EXPECT_EQ(memberBaseName("dos\\x.txt"), "x.txt");
  EXPECT_EQ(memberBaseName("a/b/"), "b");
}

}  // namespace
}  // namespace brv
