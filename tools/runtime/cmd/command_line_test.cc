/*
 * Runs parseCommandLine over tables of command lines and compares the words, raw argument text and
 * redirections that come back. Separate tests cover plain splitting, file redirections, handle
 * copies, refused forms, the leading "@" and comment lines. The table loops parse into a fresh
 * CommandLine per line and print the line on a mismatch, so a failure names its case. A new rule
 * of the parser usually needs just one more row in the fitting table.
 */
#include "tools/runtime/cmd/command_line.h"

#include <gtest/gtest.h>

namespace brv {
namespace {

// `words` has the quotes removed, while `argumentText` keeps them along with the blanks between
// arguments, so both views of one line are checked together.
struct SplitCase {
  const char* line;
  std::vector<std::string> words;
  const char* argumentText;
};

// In "echo 12>x" the "2" does not begin a word, so it is no handle number: "12" stays an argument
// and ">x" is cut out. An unclosed quote is no error; it runs to the end of the line.
TEST(CommandLineTest, SplitsWordsAndKeepsRawArgumentText) {
  const SplitCase cases[] = {
      {"", {}, ""},
      {"   \t ", {}, ""},
      {"dir", {"dir"}, ""},
      {"  copy a.txt  b.txt ", {"copy", "a.txt", "b.txt"}, "a.txt  b.txt"},
      {"copy \"my file.txt\" b", {"copy", "my file.txt", "b"}, "\"my file.txt\" b"},
      {"echo a\"b c\"d", {"echo", "ab cd"}, "a\"b c\"d"},
      {"echo \"unclosed x", {"echo", "unclosed x"}, "\"unclosed x"},
      {"echo a & b | c ; `d` $(e)",
       {"echo", "a", "&", "b", "|", "c", ";", "`d`", "$(e)"},
       "a & b | c ; `d` $(e)"},
      {"x;rm\t-rf", {"x;rm", "-rf"}, "-rf"},
      {"echo \"a > b\"", {"echo", "a > b"}, "\"a > b\""},
      {"echo 12>x", {"echo", "12"}, "12"},
  };
  for (const SplitCase& c : cases) {
    CommandLine parsed;
    std::string error;
    ASSERT_TRUE(parseCommandLine(c.line, &parsed, &error)) << c.line;
    EXPECT_EQ(parsed.words, c.words) << c.line;
    EXPECT_EQ(parsed.argumentText, c.argumentText) << c.line;
  }
}

// Each row expects exactly one redirection, whose fields are `handle`, `append` and `target`.
struct RedirectionCase {
  const char* line;
  std::vector<std::string> words;
  int handle;
  bool append;
  const char* target;
};

// A redirection may stand anywhere, even before the command. In "echo a>b c" the ">" ends the word
// "a", the target stops at the blank, and "c" is an argument again.
TEST(CommandLineTest, TakesOutRedirections) {
  const RedirectionCase cases[] = {
      {"del x >nul", {"del", "x"}, 1, false, "nul"},
      {"del x > nul", {"del", "x"}, 1, false, "nul"},
      {"echo hi>>LOG.TXT", {"echo", "hi"}, 1, true, "LOG.TXT"},
      {"sort <in.txt", {"sort"}, 0, false, "in.txt"},
      {"tree C: >$061200$.tmp", {"tree", "C:"}, 1, false, "$061200$.tmp"},
      {"x 2>err.txt", {"x"}, 2, false, "err.txt"},
      {">\"a b.txt\" echo hi", {"echo", "hi"}, 1, false, "a b.txt"},
      {"echo a>b c", {"echo", "a", "c"}, 1, false, "b"},
  };
  for (const RedirectionCase& c : cases) {
    CommandLine parsed;
    std::string error;
    ASSERT_TRUE(parseCommandLine(c.line, &parsed, &error)) << c.line;
    EXPECT_EQ(parsed.words, c.words) << c.line;
    // ASSERT and not EXPECT, because the lines below index element 0, which must exist.
    ASSERT_EQ(parsed.redirections.size(), 1u) << c.line;
    EXPECT_EQ(parsed.redirections[0].handle, c.handle) << c.line;
    EXPECT_EQ(parsed.redirections[0].append, c.append) << c.line;
    EXPECT_EQ(parsed.redirections[0].target, c.target) << c.line;
  }
}

// The braces in the rows fill Redirection in its declared order: handle, append, target, copyOf.
// Reordering that struct would change what the rows mean.
struct HandleCase {
  const char* line;
  std::vector<std::string> words;
  std::vector<Redirection> redirections;
};

// The first two rows differ only in the order of their redirections, which must come back as
// written. In 2>"&1" a quote and not "&" follows the ">", so "&1" is a file name. "2>>&1" is still
// a copy, with `append` left true.
TEST(CommandLineTest, TakesOutHandleRedirections) {
  const HandleCase cases[] = {
      {"x >out.txt 2>&1", {"x"}, {{1, false, "out.txt", -1}, {2, false, "", 1}}},
      {"x 2>&1 >out.txt", {"x"}, {{2, false, "", 1}, {1, false, "out.txt", -1}}},
      {"echo hi 1>&2", {"echo", "hi"}, {{1, false, "", 2}}},
      {"echo hi >&2", {"echo", "hi"}, {{1, false, "", 2}}},
      {"x 2>err.txt", {"x"}, {{2, false, "err.txt", -1}}},
      {"x 2>>err.txt", {"x"}, {{2, true, "err.txt", -1}}},
      {"x 2>nul", {"x"}, {{2, false, "nul", -1}}},
      {"x 1>out.txt", {"x"}, {{1, false, "out.txt", -1}}},
      {"x 2>\"&1\"", {"x"}, {{2, false, "&1", -1}}},
      {"x 2>a&3", {"x"}, {{2, false, "a&3", -1}}},
      {"x 2>>&1", {"x"}, {{2, true, "", 1}}},
      {"echo a&1 2>&1", {"echo", "a&1"}, {{2, false, "", 1}}},
  };
  for (const HandleCase& c : cases) {
    CommandLine parsed;
    std::string error;
    ASSERT_TRUE(parseCommandLine(c.line, &parsed, &error)) << c.line;
    EXPECT_EQ(parsed.words, c.words) << c.line;
    ASSERT_EQ(parsed.redirections.size(), c.redirections.size()) << c.line;
    for (size_t i = 0; i < c.redirections.size(); ++i) {
      const Redirection& got = parsed.redirections[i];
      const Redirection& want = c.redirections[i];
      EXPECT_EQ(got.handle, want.handle) << c.line << " #" << i;
      EXPECT_EQ(got.append, want.append) << c.line << " #" << i;
      EXPECT_EQ(got.target, want.target) << c.line << " #" << i;
      EXPECT_EQ(got.copyOf, want.copyOf) << c.line << " #" << i;
    }
  }
}

// A handle form other than the two copies is refused, never taken for a
// file named "&..." nor for a redirection without a file.
TEST(CommandLineTest, RedirectionWithoutFileIsAnError) {
  // "a > > b" fails because the second ">" ends the target before it has a character. "x 2> &1"
  // fails because a blank parts the "&" from the ">", and "x 1>&2x" because the whole form read is
  // "&2x".
  for (const char* line : {"echo >", "echo x >>  ", "dir <", "a > > b", "type x <&0", "type x <&",
                           "echo hi >&", "echo hi >&1", "echo hi >&0", "x 2>&2", "x 2>&3",
                           "x 2> &1", "x 1>&2x", "x <&1", "x 2>&", "x >& 2"}) {
    CommandLine parsed;
    std::string error;
    EXPECT_FALSE(parseCommandLine(line, &parsed, &error)) << line;
    EXPECT_FALSE(error.empty());
  }
}

TEST(CommandLineTest, AtSignMakesTheLineQuiet) {
  CommandLine parsed;
  std::string error;
  ASSERT_TRUE(parseCommandLine("@echo off >nul", &parsed, &error));
  EXPECT_TRUE(parsed.quiet);
  EXPECT_EQ(parsed.words, (std::vector<std::string>{"echo", "off"}));
  EXPECT_EQ(parsed.redirections.size(), 1u);
  // Parsed into the same object on purpose: parseCommandLine resets it first, so `quiet` does not
  // linger from the line before. An "@" inside the line is ordinary text.
  ASSERT_TRUE(parseCommandLine("echo @x", &parsed, &error));
  EXPECT_FALSE(parsed.quiet);
}

// Several of these lines end in a bare "<" or ">", which would be a syntax error if the splitter
// saw them. Success shows that the comment check comes first, after any "@" is skipped.
TEST(CommandLineTest, CommentsAreNotParsedFurther) {
  for (const char* line : {"rem copy a >", "REM", "@rem x<", ":label >", ":: note"}) {
    CommandLine parsed;
    std::string error;
    ASSERT_TRUE(parseCommandLine(line, &parsed, &error)) << line;
    EXPECT_EQ(parsed.words, std::vector<std::string>{"rem"}) << line;
    EXPECT_TRUE(parsed.redirections.empty());
  }
  CommandLine parsed;
  std::string error;
  // "rem" must be the whole first word; here an "a" follows it, so the line is split as usual.
  ASSERT_TRUE(parseCommandLine("remark.exe x", &parsed, &error));
  EXPECT_EQ(parsed.words[0], "remark.exe");
}

}  // namespace
}  // namespace brv
