/*
 * Checks how arguments become a command text, a script file or a request to read standard input.
 */
#include "tools/runtime/cmd/invocation.h"

#include <gtest/gtest.h>

namespace brv {
namespace {

TEST(InvocationTest, OneTextAfterSlashCIsTakenVerbatim) {
  // The word holds blanks and quotes, yet no outer quotes are added because it stands alone.
  Invocation run = parseInvocation({"/c", "copy \"a b\" c >nul"});
  EXPECT_FALSE(run.fromStandardInput);
  EXPECT_EQ(run.commandText, "copy \"a b\" c >nul");
  EXPECT_EQ(parseInvocation({"/C", "dir"}).commandText, "dir");
}

TEST(InvocationTest, SeveralWordsAreJoinedAndQuotedWhereNeeded) {
  EXPECT_EQ(parseInvocation({"/c", "copy", "a b", "c"}).commandText, "copy \"a b\" c");
  // An empty word must survive as a pair of quotes, or the argument would vanish from the text.
  EXPECT_EQ(parseInvocation({"/c", "echo", ""}).commandText, "echo \"\"");
}

TEST(InvocationTest, ScriptOrStandardInput) {
  EXPECT_EQ(parseInvocation({"script.cmd"}).commandText, "script.cmd");
  EXPECT_EQ(parseInvocation({"Script.CMD"}).scriptFile, "Script.CMD");
  // After "/c" a script name is plain command text, so scriptFile stays empty.
  EXPECT_EQ(parseInvocation({"/c", "x.cmd"}).scriptFile, "");
  EXPECT_EQ(parseInvocation({"notascript"}).scriptFile, "");
  EXPECT_EQ(parseInvocation({"/q", "/c", "x.cmd"}).commandText, "x.cmd");
  EXPECT_TRUE(parseInvocation({}).fromStandardInput);
  Invocation empty = parseInvocation({"/c"});
  EXPECT_FALSE(empty.fromStandardInput);
  EXPECT_EQ(empty.commandText, "");
}

}  // namespace
}  // namespace brv
